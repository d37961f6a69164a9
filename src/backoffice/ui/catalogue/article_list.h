#pragma once

#include "backoffice/catalogue/article_search.h"
#include "widgets/lists/touch_list.h"

#include <vector>

namespace morvel {

class Language;

/// The articles of one category or the hits of a search, each with a check box. A row can be dragged out sideways.
class ArticleList : public TouchList {
    Q_OBJECT

public:
    enum class Content { Category, SearchHits };

    ArticleList(const QString& name, Content content, const Language& texts, QWidget* parent = nullptr);

    /// Shows the articles in the order given, unticked, and selects the one with that number.
    void setArticles(std::vector<ListedArticle> articles, Id selectedNumber = 0);
    const std::vector<ListedArticle>& articles() const;

    /// The articles' stable numbers from top to bottom.
    std::vector<Id> numbers() const;
    std::vector<Id> tickedNumbers() const;

signals:
    /// Positions are those on the screen.
    void draggedOutside(const QPoint& position);
    void droppedOutside(const QPoint& position);
    /// The dragged row is back inside the list, or was let go.
    void dragOutsideEnded();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class Model;

    bool isBeside(const QPoint& point) const;
    void choose(int row);

    Model* articleModel;
    int pressedRow = -1;
    int selectedAtPress = -1;
    bool pressedRowChosen = false;
};

} // namespace morvel

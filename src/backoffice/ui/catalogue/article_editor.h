#pragma once

#include "backoffice/catalogue/article_input.h"
#include "widgets/controls.h"

#include <QColor>

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace morvel {

class TouchButton;
class VatCombo;
struct Article;
struct VatChange;

/// The fields of one article, with a line of keys at their foot.
class ArticleEditor : public Card {
    Q_OBJECT

public:
    /// `plainColour` is the key colour of an article that has none of its own.
    ArticleEditor(const QColor& plainColour, QWidget* keys, QWidget* parent = nullptr);

    /// Refills both VAT boxes and selects their first entry.
    void setRates(const std::vector<VatRate>& rates);

    void showArticle(const Article& article, const std::vector<VatRate>& rates);

    /// Readies the fields for a new article and takes the focus.
    void showNew(const QString& plu, const std::vector<VatRate>& rates);

    /// Empties what tells one article from the next; VAT and stock stay for the following one.
    void clearEntry();

    void setPlu(const QString& plu);
    void focusName();

    void showStock(double stock);
    /// Whether the user has typed in the stock box since it was last filled.
    bool isStockEntered() const;

    /// Selects the rates that are given and leaves everything else as typed.
    void showVat(const VatChange& vat, const std::vector<VatRate>& rates);

    /// Says in the label above the name whether saving will add an article.
    void setAdding(bool adding);

    ArticleInput input() const;

    /// Colours the fields concerned.
    void mark(const ArticleProblems& problems);

    TouchButton* const imgEANgenerieren;

signals:
    /// Enter was pressed in one of the boxes.
    void submitted();

private:
    void arrange(QWidget* keys);
    void clearTexts();

    QColor plainColour;
    QLabel* lblState;
    QLineEdit* txtArtName;
    QLineEdit* txtPLU;
    QLineEdit* txtPrice;
    QLineEdit* txtPreisHH;
    VatCombo* cmbTax;
    VatCombo* cmbTax2;
    QLineEdit* txtBestand;
    TouchButton* cmdProdColor;
    QCheckBox* chbBeilage;
};

} // namespace morvel

#pragma once

#include <QString>

#include <initializer_list>
#include <variant>

class QWidget;

namespace morvel {

class Language;
enum class Text;

/// What is to become of articles that were dropped on a category.
enum class DropChoice { Copy = 1, Move = 2, Cancel = 3 };

/// The catalogue's questions, messages and status texts, put together from the language file.
class CataloguePrompts {
public:
    CataloguePrompts(QWidget* owner, const Language& texts) : owner(owner), texts(texts) {}

    void tellNoCategory() const;
    void tellPluTaken(const QString& plu) const;
    void tellCopied(int count, const QString& target) const;
    void tellMoved(int count, const QString& target) const;
    void tellDroppedCopies(int count, const QString& target) const;

    bool confirmDeleteCategory() const;
    bool confirmDeleteAll() const;
    bool confirmDelete(int count) const;
    bool confirmDuplicate() const;
    bool confirmCopy(int count, const QString& target) const;
    bool confirmMove(int count, const QString& target) const;
    DropChoice askAboutDrop(int count, const QString& source, const QString& target) const;

    QString catalogueStatus(int count) const;
    QString categoryStatus(int count) const;
    QString searchStatus(int count) const;

private:
    /// The pieces with a blank between each two.
    QString phrase(std::initializer_list<std::variant<Text, int, QString>> pieces) const;
    QString withWarning(const QString& question) const;

    QWidget* owner;
    const Language& texts;
};

} // namespace morvel

#include "backoffice/ui/catalogue/catalogue_prompts.h"

#include "core/language.h"
#include "core/text_keys.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/office/form_card.h"

namespace morvel {
namespace {

constexpr const char* screenTitle = "Artikelverwaltung";

QString inQuotes(const QString& text, QChar mark = u'"')
{
    return mark + text + mark;
}

} // namespace

void CataloguePrompts::tellNoCategory() const
{
    inform(owner, "Wählen Sie eine Warengruppe!", screenTitle, MessageIcon::Warning);
}

void CataloguePrompts::tellPluTaken(const QString& plu) const
{
    inform(owner, phrase({Text::PluTakenBeforeNumber, plu, Text::PluTakenAfterNumber}), screenTitle,
           MessageIcon::Warning);
}

void CataloguePrompts::tellCopied(int count, const QString& target) const
{
    inform(owner, phrase({count, Text::CopiedBeforeTarget, inQuotes(target), Text::CopiedAfterTarget}), screenTitle);
}

void CataloguePrompts::tellMoved(int count, const QString& target) const
{
    inform(owner, phrase({count, Text::MovedBeforeTarget, inQuotes(target), Text::MovedAfterTarget}), screenTitle);
}

void CataloguePrompts::tellDroppedCopies(int count, const QString& target) const
{
    inform(owner, phrase({count, Text::DropCopiedBeforeTarget, inQuotes(target), Text::DropCopiedAfterTarget}),
           screenTitle);
}

bool CataloguePrompts::confirmDeleteCategory() const
{
    const QString question =
        texts.GetLangText(Text::DeleteCategoryLine1) + '\n' + texts.GetLangText(Text::DeleteCategoryLine2);
    return confirm(owner, withWarning(question), texts.GetLangText(Text::DeleteCategoryTitle), MessageIcon::Question,
                   cautiousAnswer);
}

bool CataloguePrompts::confirmDeleteAll() const
{
    return confirm(owner, withWarning(texts.GetLangText(Text::DeleteAllArticlesQuestion)),
                   texts.GetLangText(Text::DeleteArticlesTitle), MessageIcon::Question, cautiousAnswer);
}

bool CataloguePrompts::confirmDelete(int count) const
{
    return confirm(owner, withWarning(phrase({Text::DeleteArticlesBeforeCount, count, Text::DeleteArticlesAfterCount})),
                   texts.GetLangText(Text::DeleteArticlesTitle), MessageIcon::Question, cautiousAnswer);
}

bool CataloguePrompts::confirmDuplicate() const
{
    return ask(owner, texts.GetLangText(Text::DuplicateArticleQuestion), texts.GetLangText(Text::DuplicateOrMoveTitle));
}

bool CataloguePrompts::confirmCopy(int count, const QString& target) const
{
    const QString question = phrase({Text::CopyQuestionBeforeCount, count, Text::CopyQuestionBeforeTarget,
                                     inQuotes(target, u'\''), Text::CopyQuestionAfterTarget});
    return confirm(owner, question, texts.GetLangText(Text::CopyArticlesTitle));
}

bool CataloguePrompts::confirmMove(int count, const QString& target) const
{
    const QString question = phrase({Text::MoveQuestionBeforeCount, count, Text::MoveQuestionBeforeTarget,
                                     inQuotes(target, u'\''), Text::MoveQuestionAfterTarget});
    return confirm(owner, question, texts.GetLangText(Text::DuplicateOrMoveTitle));
}

DropChoice CataloguePrompts::askAboutDrop(int count, const QString& source, const QString& target) const
{
    const QString question =
        phrase({count, Text::DropBeforeSource, inQuotes(source) + '\n', Text::DropBeforeTarget, inQuotes(target)});
    const QStringList buttons{texts.GetLangText(Text::DropCopy), texts.GetLangText(Text::DropMove),
                              texts.GetLangText(Text::DropCancel)};
    return DropChoice(
        MsgCstm(owner, question, texts.GetLangText(Text::DropTitle), MessageIcon::Information, 1, buttons));
}

QString CataloguePrompts::catalogueStatus(int count) const
{
    return ' ' + phrase({Text::CatalogueBeforeCount, count, Text::CatalogueAfterCount});
}

QString CataloguePrompts::categoryStatus(int count) const
{
    return ' ' + phrase({Text::CategoryBeforeCount, count, Text::CategoryAfterCount});
}

QString CataloguePrompts::searchStatus(int count) const
{
    return phrase({Text::FoundArticlesBeforeCount, count, Text::FoundArticlesAfterCount});
}

QString CataloguePrompts::phrase(std::initializer_list<std::variant<Text, int, QString>> pieces) const
{
    QStringList words;
    for (const auto& piece : pieces) {
        if (const Text* key = std::get_if<Text>(&piece))
            words << texts.GetLangText(*key);
        else if (const int* number = std::get_if<int>(&piece))
            words << QString::number(*number);
        else
            words << std::get<QString>(piece);
    }
    return words.join(' ');
}

QString CataloguePrompts::withWarning(const QString& question) const
{
    return texts.GetLangText(Text::Warning) + "\n\n" + question;
}

} // namespace morvel

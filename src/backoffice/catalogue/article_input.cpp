#include "backoffice/catalogue/article_input.h"

#include "backoffice/catalogue/catalogue_change.h"
#include "backoffice/catalogue/plu.h"
#include "core/amounts.h"
#include "core/failure.h"
#include "core/records/articles.h"
#include "core/records/vat_rates.h"
#include "core/services.h"
#include "core/text_keys.h"

namespace morvel {

std::optional<double> readPrice(const QString& text)
{
    return text.trimmed().isEmpty() ? 0.0 : parseAmount(text);
}

namespace {

ArticleProblems problemsOf(const ArticleInput& input)
{
    ArticleProblems problems;
    if (input.name.trimmed().isEmpty())
        problems.push_back(ArticleProblem::NameMissing);
    if (input.plu.trimmed().isEmpty())
        problems.push_back(ArticleProblem::PluMissing);
    if (!readPrice(input.price))
        problems.push_back(ArticleProblem::PriceWrong);
    if (!readPrice(input.happyHourPrice))
        problems.push_back(ArticleProblem::HappyHourPriceWrong);
    return problems;
}

/// The input must be free of problems.
Article withInput(Article article, const ArticleInput& input)
{
    article.name = input.name;
    article.plu = input.plu.trimmed();
    article.price = readPrice(input.price).value();
    article.happyHourPrice = readPrice(input.happyHourPrice).value();
    article.stock = parseAmount(input.stock).value_or(article.stock);
    article.takeAwayVat = input.takeAwayVat;
    article.eatInVat = input.eatInVat;
    article.color = input.color;
    article.asksForSideDish = input.asksForSideDish;
    return article;
}

QString auditText(const Language& texts, Text action, const Article& article)
{
    return QStringList{texts.GetLangText(action),
                       article.name,
                       texts.GetLangText(Text::AuditArticlePlu),
                       article.plu,
                       texts.GetLangText(Text::AuditArticlePrice),
                       formatNumber(article.price)}
        .join(' ');
}

} // namespace

ArticleProblems createArticle(const Services& services, Id categoryId, const ArticleInput& input)
{
    if (categoryId == 0)
        return {ArticleProblem::NoCategory};
    CatalogueChange change(services); // before the check, so that no other register takes the PLU in between
    if (const QString plu = input.plu.trimmed(); !plu.isEmpty() && PLUExists(services.db, plu))
        return {ArticleProblem::PluTaken};
    if (ArticleProblems problems = problemsOf(input); !problems.empty())
        return problems;

    Article article = withInput({}, input);
    article.categoryId = categoryId;
    article.position = CountArtikelInKategorie(services.db, categoryId) + 1;
    insertArticle(services, article);
    change.audit(auditText(services.texts, Text::AuditNewArticle, article));
    change.protocol(
        {.action = "neuer Artikel", .newName = article.name, .newPrice = formatNumber(article.price), .oldPrice = "0"});
    change.commit();
    return {};
}

ArticleProblems changeArticle(const Services& services, Id number, const ArticleInput& input)
{
    if (ArticleProblems problems = problemsOf(input); !problems.empty())
        return problems;
    CatalogueChange change(services);
    const std::optional<Article> before = findArticle(services.db, number);
    if (!before)
        throw Failure("Der Artikel wurde inzwischen gelöscht.");

    const Article article = withInput(*before, input);
    updateArticle(services, article);
    change.audit(auditText(services.texts, Text::AuditChangedArticle, article));
    change.protocol({.action = "Artikel ändern",
                     .newName = article.name,
                     .oldName = before->name,
                     .newPrice = formatNumber(article.price),
                     .oldPrice = formatAmount(before->price)});
    change.commit();
    return {};
}

int placeOfVat(const std::vector<VatRate>& rates, const Vat& vat)
{
    int lastWithRate = 0;
    for (int place = 0; place < int(rates.size()); ++place) {
        if (rates[place].vat == vat)
            return place;
        if (rates[place].vat.percent == vat.percent)
            lastWithRate = place;
    }
    return lastWithRate;
}

} // namespace morvel

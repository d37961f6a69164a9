#include "backoffice/catalogue/article_batches.h"

#include "backoffice/catalogue/catalogue_change.h"
#include "backoffice/catalogue/plu.h"
#include "core/amounts.h"
#include "core/failure.h"
#include "core/records/articles.h"
#include "core/services.h"

#include <set>

namespace morvel {

namespace {

std::vector<Article> storedArticles(Database& db, const std::vector<Id>& numbers)
{
    std::vector<Article> articles;
    for (const Id number : numbers) {
        if (std::optional<Article> article = findArticle(db, number))
            articles.push_back(std::move(*article));
    }
    return articles;
}

QString auditText(const QString& action, const Article& article, const QString& pluLabel = "PLU")
{
    return QString("%1 %2 | %3: %4 | Preis: %5")
        .arg(action, article.name, pluLabel, article.plu, formatAmount(article.price));
}

ProtocolEntry arrival(const QString& action, const Article& article)
{
    return {.action = action, .newName = article.name, .newPrice = formatAmount(article.price), .oldPrice = "0"};
}

ProtocolEntry deletion(const Article& article, const QString& price)
{
    return {.action = "Artikel löschen", .newName = article.name, .newPrice = "0", .oldPrice = price};
}

void insertCopies(const Services& services, const std::vector<Article>& originals, Id target)
{
    QStringList plus = freePlusOf(services.db, target);
    int position = CountArtikelInKategorie(services.db, target);
    for (const Article& original : originals) {
        Article copy = original;
        copy.categoryId = target;
        copy.position = ++position;
        copy.plu = plus.isEmpty() ? QString() : plus.takeFirst();
        insertCopyOf(services, original.number, copy);
    }
}

} // namespace

void duplicateArticle(const Services& services, Id number)
{
    CatalogueChange change(services);
    const std::optional<Article> original = findArticle(services.db, number);
    if (!original)
        throw Failure("Der Artikel wurde inzwischen gelöscht.");
    insertCopies(services, {*original}, original->categoryId);
    change.audit(auditText("Artikel kopieren:", *original, "EAN"));
    change.commit();
}

int copyArticles(const Services& services, const std::vector<Id>& numbers, Id target, Transfer transfer)
{
    const bool dropped = transfer == Transfer::Dropped;
    CatalogueChange change(services);
    const std::vector<Article> originals = storedArticles(services.db, numbers);
    insertCopies(services, originals, target);
    for (const Article& original : originals) {
        change.audit(auditText(dropped ? "Artikel kopieren :" : "Artikel kopieren:", original));
        if (dropped)
            change.protocol(arrival("neuer Artikel", original));
    }
    change.commit();
    return int(originals.size());
}

int moveArticles(const Services& services, const std::vector<Id>& numbers, Id target, Transfer transfer,
                 std::optional<Id> source)
{
    const bool dropped = transfer == Transfer::Dropped;
    CatalogueChange change(services);
    const std::vector<Article> articles = storedArticles(services.db, numbers);
    int position = CountArtikelInKategorie(services.db, target);
    std::set<Id> left; // a hit of a search may come from any category, and each must stay numbered 1 to n
    if (source)
        left.insert(*source);
    for (const Article& article : articles) {
        if (article.categoryId != target)
            left.insert(article.categoryId);
        placeArticle(services.db, article.number, target, ++position);
        change.audit(auditText(dropped ? "Artikel verschieben :" : "Artikel verschieben:", article));
        if (dropped)
            change.protocol(arrival("Artikel verschieben", article));
    }
    for (const Id category : left)
        closeGaps(services.db, category);
    change.commit();
    return int(articles.size());
}

void deleteArticles(const Services& services, const std::vector<Id>& numbers)
{
    CatalogueChange change(services);
    for (const Article& article : storedArticles(services.db, numbers)) {
        deleteArticle(services.db, article.number);
        change.audit(auditText("Löschen Artikel:", article, "EAN"));
        change.protocol(deletion(article, formatAmount(article.price)));
    }
    change.commit();
}

void deleteArticlesOf(const Services& services, Id categoryId)
{
    CatalogueChange change(services);
    for (const Article& article : articlesOf(services.db, categoryId)) {
        change.audit(auditText("Artikel löschen:", article));
        change.protocol(deletion(article, formatNumber(article.price)));
    }
    emptyCategory(services.db, categoryId);
    change.commit();
}

void changeVat(const Services& services, const std::vector<Id>& numbers, const VatChange& vat)
{
    if (!vat.takeAway && !vat.eatIn)
        return;

    CatalogueChange change(services);
    for (const Article& article : storedArticles(services.db, numbers)) {
        setArticleVat(services.db, article.number, vat.takeAway, vat.eatIn);
        const QString price = formatAmount(article.price);
        change.audit("MwSt. änderung " + article.name);
        change.protocol({.action = "MwSt.-Änderung ", .newName = article.name, .newPrice = price, .oldPrice = price});
    }
    change.commit();
}

} // namespace morvel

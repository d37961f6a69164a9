#include "backoffice/catalogue/category_slots.h"

#include "backoffice/catalogue/article_batches.h"
#include "backoffice/catalogue/catalogue_change.h"
#include "core/failure.h"
#include "core/services.h"

namespace morvel {

namespace {

constexpr Id firstFoodSlot = 1;
constexpr Id firstCounterSlot = 24;
constexpr int dotsOfFreeSlot = 42;

} // namespace

Id firstSlotOf(PrinterGroup group)
{
    return group == PrinterGroup::Counter ? firstCounterSlot : firstFoodSlot;
}

QString slotCaption(const Category& category)
{
    return category.isFree() ? QString(dotsOfFreeSlot, '.') : category.name;
}

Id createCategory(const Services& services, PrinterGroup group, const QString& name, StoredColor color)
{
    CatalogueChange change(services);
    const int position = int(categoriesOf(services.db, group).size()) + 1;
    const Id id = insertCategory(services, {.name = name, .color = color, .position = position, .group = group});
    change.audit("Neue Warengruppe speichern " + name);
    change.commit();
    return id;
}

void changeCategory(const Services& services, Id id, const QString& name, StoredColor color)
{
    CatalogueChange change(services);
    std::optional<Category> category = findCategory(services.db, id);
    if (!category)
        throw Failure("Die Warengruppe ist nicht mehr vorhanden.");
    category->name = name;
    category->color = color;
    updateCategory(services, *category);
    change.audit("Warengruppe ändern: " + name);
    change.commit();
}

void deleteCategory(const Services& services, Id id)
{
    CatalogueChange change(services);
    deleteArticlesOf(services, id);
    change.audit("Warengruppe löschen: " + GetKategorieName(services.db, id));
    freeCategorySlot(services.db, id);
    change.commit();
}

} // namespace morvel

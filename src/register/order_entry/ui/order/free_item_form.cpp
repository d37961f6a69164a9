#include "register/order_entry/ui/order/free_item_form.h"

#include "core/services.h"
#include "core/setting_keys.h"
#include "register/order_entry/free_items.h"
#include "register/order_entry/line_booking.h"
#include "widgets/controls.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/input/amount_box.h"
#include "widgets/keys/key_grid.h"
#include "widgets/keys/key_row.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>

namespace morvel {
namespace {

constexpr QColor faultyBox = colourFromNumber(128);
constexpr QColor chosenVatFace = colourFromNumber(65535);

} // namespace

FreeItemForm::FreeItemForm(const Services& services, QWidget* parent)
    : QWidget(parent), services(services), txtWare(named<QLineEdit>("txtWare")), txtMenge(named<QLineEdit>("txtMenge")),
      txtPreis(named<QLineEdit>("txtPreis")), vatKeys(new KeyGrid("cmdMwst", 1, 1))
{
    setObjectName("pbDiverse");
    acceptAmountsOnly(txtMenge, AmountSign::MayBeNegative, 3);
    acceptAmountsOnly(txtPreis, AmountSign::MayBeNegative);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(2 * keyGap);
    const auto put = [grid](QWidget* control, int row, int column, int rows, int columns) {
        control->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        grid->addWidget(control, row, column, rows, columns);
    };
    const auto addBox = [&](int row, const QString& keyName, const QString& caption, QLineEdit* box, int columns) {
        auto* key = new TouchButton(keyName, caption);
        put(key, row, 0, 1, 1);
        put(box, row, 1, 1, columns);
        setColours(box, colours::darkGrey, colours::white);
        box->installEventFilter(this);
        connect(key, &TouchButton::clicked, this, [this, box] { choose(box); });
    };
    addBox(0, "cmdOAWare", "Artikel", txtWare, 3);
    addBox(1, "cmdOAMenge", "Menge", txtMenge, 2);
    addBox(2, "cmdOAPreis", "Preis", txtPreis, 2);
    put(vatKeys, 3, 0, 1, 3);
    auto* cmdOASave = new TouchButton("cmdOASave", "buchen", "check", KeyRole::Confirm);
    put(cmdOASave, 1, 3, 3, 1);
    vatKeys->setGap(grid->spacing());

    connect(cmdOASave, &TouchButton::clicked, this, &FreeItemForm::saveRequested);
    connect(vatKeys, &KeyGrid::keyClicked, this, [this](int index) {
        chooseVat(index);
        runAction(this, [&] { this->services.settings.SetINIValue(setting::LastTaxDiverse, QString::number(index)); });
    });
}

void FreeItemForm::LoadMwstButtons()
{
    vats = freeItemVats(services.db);
    QStringList captions;
    for (const Vat& vat : vats)
        captions << formatNumber(vat.percent) + '%';
    vatKeys->showCaptions(captions, int(captions.size()));
    chooseVat(services.settings.number(setting::LastTaxDiverse, -1));
}

void FreeItemForm::start(PrinterGroup group)
{
    for (QWidget* marked : std::initializer_list<QWidget*>{this, txtWare, txtMenge, txtPreis})
        clearMark(marked);
    txtWare->setText(usualFreeItemName(services.settings, group));
    txtMenge->setText("1");
    txtPreis->clear();
    choose(txtPreis);
}

std::optional<FreeItem> FreeItemForm::checkedItem()
{
    if (!chosenVat) {
        inform(this, "Bitte Umsatzsteuer auswählen!", "Umsatzsteuer");
        return std::nullopt;
    }
    const bool hasName = !txtWare->text().trimmed().isEmpty();
    const std::optional<double> quantity = parseAmount(txtMenge->text());
    const std::optional<double> price = parseAmount(txtPreis->text());
    if (hasName) {
        clearMark(this);
    } else {
        markWith(txtWare, faultyBox);
        markWrong(this);
    }
    if (!quantity)
        markWith(txtMenge, faultyBox);
    if (!price)
        markWith(txtPreis, faultyBox);
    if (!hasName || !quantity || !price)
        return std::nullopt;
    return FreeItem{txtWare->text(), *quantity, *price, *chosenVat};
}

bool FreeItemForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        choose(static_cast<QLineEdit*>(watched));
    return false;
}

void FreeItemForm::choose(QLineEdit* box)
{
    if (box == txtMenge)
        txtMenge->clear();
    emit boxChosen(box);
}

void FreeItemForm::chooseVat(int index)
{
    chosenVat.reset();
    for (int key = 0; key < int(vats.size()); ++key) {
        vatKeys->key(key)->setFace(key == index ? chosenVatFace : colours::darkGrey);
        if (key == index)
            chosenVat = vats[key];
    }
}

void fillSoldFreeItems(QComboBox* combo, Database& db, PrinterGroup group)
{
    combo->clear();
    for (const SoldFreeItem& item : soldFreeItems(db, group))
        combo->addItem(item.name, item.id);
}

} // namespace morvel

#include "register/order_entry/ui/functions/function_panel.h"

#include "core/records/vouchers.h"
#include "core/setting_keys.h"
#include "core/settings.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/appearance.h"
#include "widgets/look/colours.h"
#include "widgets/look/twips.h"

namespace morvel {
namespace {

using enum FunctionKey;

constexpr QColor markedFace = colourFromNumber(2105440);

struct KeyDesign {
    FunctionKey key;
    const char* name;
    const char* caption;
    const char* icon;
};

constexpr KeyDesign designs[] = {
    {InvoiceSearch, "cmdRechnungSuche", "Rechnung suchen", "search"},
    {VoidBill, "cmdFBonStorno", "Rechnung stornieren", "undo"},
    {Closing, "cmdZAb", "Z-Abschlag", "lock"},
    {Withdrawal, "cmdAusgabe", "Entnahme", "minus"},
    {Deposit, "cmdEingabe", "Einlage", "plus"},
    {LastBill, "cmdLastBon2", "letzter Bon", "print"},
    {Reserve, "cmdTischReservieren", "Tisch reservieren", "calendar"},
    {Transfer, "cmdTischUebergeben", "Tisch übergeben", "users"},
    {XReport, "cmdXAb", "X-Bericht", "document"},
    {MonthReport, "cmdMUmsatz", "Monats-Umsatz", "chart"},
    {Voucher, "cmdGutschein", "Gutschein", "voucher"},
};

} // namespace

FunctionPanel::FunctionPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName("frameM4");
    for (const KeyDesign& design : designs) {
        auto* button = new TouchButton(design.name, design.caption, design.icon, KeyRole::Plain, this);
        button->setTextColour(colours::white);
        keys.at(std::size_t(design.key)) = button;
    }
    ResetFunktionButtons();
}

void FunctionPanel::addPanel(QWidget* panel)
{
    panel->setParent(this);
    panel->hide();
    panel->setGeometry(panelArea);
    panels.push_back({panel, panel->font().pointSizeF()});
    growType();
}

void FunctionPanel::showPanel(QWidget* panel)
{
    for (const Panel& candidate : panels)
        candidate.widget->setVisible(candidate.widget == panel);
}

void FunctionPanel::ResetFunktionButtons()
{
    for (TouchButton* button : keys)
        button->setFace(colours::grey);
}

void FunctionPanel::markKey(FunctionKey which)
{
    ResetFunktionButtons();
    key(which)->setFace(markedFace);
}

void FunctionPanel::load(const Settings& settings)
{
    key(XReport)->setVisible(settings.isOn(setting::XUmsatzKellner));
    key(MonthReport)->setVisible(settings.isOn(setting::MonatsUmsatzKellner));
    key(FunctionKey::Voucher)->setVisible(offersVouchers(settings));
    keyPoints = appearanceOf(settings).intKassenFormFont;
    growType();
}

void FunctionPanel::growType()
{
    for (TouchButton* button : keys) {
        if (keyPoints > 0)
            button->setFontSize(qRound(keyPoints * typeGrowth));
    }
    for (const Panel& panel : panels) {
        QFont font = panel.widget->font();
        font.setPointSizeF(panel.points * typeGrowth);
        panel.widget->setFont(font);
    }
}

void FunctionPanel::open()
{
    ResetFunktionButtons();
    showPanel(nullptr);
    emit opened();
}

void FunctionPanel::arrange(const FrameGeometry& frame)
{
    const int margin = pixelsOf(frame.isNarrow() ? 120 : 180);
    const QSize size((width() - 9 * margin) / 8, (height() - 7 * margin) / 6);
    const QRect lastBill({width() - margin - size.width(), margin}, size);
    key(LastBill)->setGeometry(lastBill);

    const int rowWidth = lastBill.left() - margin;
    int place = 0;
    for (const FunctionKey which : {InvoiceSearch, VoidBill, Closing, Withdrawal, Deposit}) {
        const int left = margin + rowWidth * place / 5;
        const int next = margin + rowWidth * ++place / 5;
        key(which)->setGeometry(left, margin, next - left - margin, size.height());
    }
    arrangeColumn(lastBill, margin, frame.scaled(120));

    const int top = 2 * margin + size.height();
    panelArea = {margin, top, lastBill.left() - 2 * margin, height() - top - margin};
    if (const double growth = captionScale(frame.dblLayoutScale); growth != typeGrowth) {
        typeGrowth = growth;
        growType();
    }
    for (const Panel& panel : panels)
        panel.widget->setGeometry(panelArea);
}

void FunctionPanel::arrangeColumn(const QRect& topKey, int margin, int gap)
{
    std::vector<TouchButton*> column;
    for (const FunctionKey which : {Reserve, Transfer, XReport, MonthReport, FunctionKey::Voucher}) {
        if (key(which)->isVisibleTo(this))
            column.push_back(key(which));
    }
    const int count = int(column.size());
    const int room = height() - margin - gap - gap * count - topKey.height();
    const int keyHeight = std::min(room / count, topKey.height());
    int top = topKey.bottom() + 1 + gap;
    for (TouchButton* button : column) {
        button->setGeometry(topKey.left(), top, topKey.width(), keyHeight);
        top += keyHeight + gap;
    }
}

} // namespace morvel

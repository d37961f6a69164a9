#include "backoffice/ui/payment_methods_screen.h"

#include "backoffice/payment_method_rules.h"
#include "core/services.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/look/marks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace morvel {
namespace {

constexpr int longestName = 19;
constexpr int longestRemark = 255;
constexpr int remarkLines = 3;

ListEditorSpec spec()
{
    return {.name = "of_frmSettZahlungen",
            .title = "Zahlungsmethoden",
            .listName = "lvZahlung",
            .editorName = "frameZahlHidden",
            .newKey = {"cmdZahlNeu", "neu Zahlungsmethode", "plus"},
            .saveKeyName = "cmdZahlSave"};
}

QString statusText(bool active)
{
    return active ? "aktiv" : "inaktiv";
}

std::vector<ListColumn<PaymentMethod>> columns()
{
    using Method = const PaymentMethod&;
    return {{"Nr.", [](Method method) { return QString::number(method.id); }, SortMode::Amount},
            {"Zahlungsmethode", &PaymentMethod::name},
            {"Status", [](Method method) { return statusText(method.active); }, SortMode::Text, 0, Qt::AlignHCenter},
            {"Z-Art", &PaymentMethod::type, SortMode::Text, 0, Qt::AlignHCenter},
            {"Bemerkung", [](Method method) { return method.remark.simplified(); }, SortMode::Text, 1}};
}

} // namespace

PaymentMethodsScreen::PaymentMethodsScreen(const Services& services, QWidget* parent)
    : ListEditorScreen(spec(), columns(), parent), services(services)
{
    auto* cmdZahlClose = new TouchButton("cmdZahlClose", "X", {}, KeyRole::Quiet);
    editor->setTitle("Zahlungsmethode");
    editor->addToHeading(cmdZahlClose);
    txtHiddenZahlName = editor->addField("Zahlungsname:", makeEntryBox("txtHiddenZahlName", longestName));
    ComboZTyp = editor->addField("Zahlungsart:", named<QComboBox>("ComboZTyp"));
    ComboZTyp->setEditable(true);
    ComboZTyp->setInsertPolicy(QComboBox::NoInsert);
    ComboZTyp->setCompleter(nullptr);
    ComboZTyp->addItems(paymentTypes());
    editor->addRow(makeLabel("lblZahlComment", "Bemerkung für Rechnung:"));
    editor->addRow(txtZahlComment = makeTextArea("txtZahlComment", remarkLines, longestRemark));
    CheckBar = editor->addCheckBox("CheckBar", "Bargeld");
    CheckDrawer = editor->addCheckBox("CheckDrawer", "Kassenlade öffnen");
    CheckMessage = editor->addCheckBox("CheckMessage", "Abfrage bei der Kaufabwicklung");
    cmdZahlAktiv = editor->addField("Status:", new TouchButton("cmdZahlAktiv"));
    showPanel(false);

    onTap(cmdZahlClose, this, [this] { closePanel(); });
    onTap(cmdZahlAktiv, this, [this] { toggleStatus(); });
    setStatus("Einstellungen", " Zahlungsmethoden");
}

void PaymentMethodsScreen::load()
{
    list->setRows(readRecords());
    closePanel();
    CheckBar->setChecked(false);
    CheckDrawer->setChecked(true);
    CheckMessage->setChecked(false);
}

std::vector<PaymentMethod> PaymentMethodsScreen::readRecords()
{
    return allPaymentMethods(services.db);
}

void PaymentMethodsScreen::showRecord(const PaymentMethod& method)
{
    txtHiddenZahlName->setText(method.name);
    txtZahlComment->setPlainText(method.remark);
    cmdZahlAktiv->setCheckable(!opened());
    if (!opened()) {
        // A new method starts with the type and the boxes that were shown last.
        cmdZahlAktiv->setChecked(true);
        cmdZahlAktiv->setText(statusText(true));
        return;
    }
    cmdZahlAktiv->setText(method.active ? "deaktivieren" : "aktivieren");
    CheckBar->setChecked(method.cash);
    CheckDrawer->setChecked(method.drawer);
    CheckMessage->setChecked(method.showsMessage);
    ComboZTyp->setCurrentIndex(ComboZTyp->findText(method.type));
    ComboZTyp->setEditText(method.type);
}

bool PaymentMethodsScreen::saveRecord(PaymentMethod method)
{
    method.name = txtHiddenZahlName->text();
    method.type = ComboZTyp->currentText();
    method.remark = txtZahlComment->toPlainText();
    method.cash = CheckBar->isChecked();
    method.drawer = CheckDrawer->isChecked();
    method.showsMessage = CheckMessage->isChecked();
    if (!opened())
        method.active = cmdZahlAktiv->isChecked();

    const std::optional<PaymentMethodRefusal> refusal = savePaymentMethod(services, method);
    if (refusal == PaymentMethodRefusal::NameMissing) {
        markMissing(txtHiddenZahlName, "Geben Sie den Namen der Zahlungsmethode ein.");
    } else if (refusal == PaymentMethodRefusal::NameTaken) {
        markWrong(txtHiddenZahlName, "Diesen Namen gibt es bereits.");
        inform(this, "Eine Zahlungsmethode mit diesem Namen gibt es bereits.", "Zahlungsmethoden",
               MessageIcon::Warning);
    }
    return !refusal;
}

void PaymentMethodsScreen::openRow(int row)
{
    ListEditorScreen::openRow(row);
    showPanel(true);
}

void PaymentMethodsScreen::newPressed()
{
    ListEditorScreen::newPressed();
    showPanel(true);
}

void PaymentMethodsScreen::showPanel(bool on)
{
    editor->setVisible(on);
    cmdSave->setEnabled(on);
    cmdNew->setDisabled(on);
    list->setDisabled(on);
    if (on)
        txtHiddenZahlName->setFocus();
}

void PaymentMethodsScreen::closePanel()
{
    edit(std::nullopt);
    showPanel(false);
}

void PaymentMethodsScreen::toggleStatus()
{
    if (!opened())
        return cmdZahlAktiv->setText(statusText(cmdZahlAktiv->isChecked()));
    const Id id = opened()->id;
    togglePaymentMethod(services.db, id);
    reopenWhere([id](const PaymentMethod& method) { return method.id == id; });
}

} // namespace morvel

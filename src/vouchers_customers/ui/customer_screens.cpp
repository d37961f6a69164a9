#include "vouchers_customers/ui/customer_screens.h"

#include "core/amounts.h"
#include "core/dates.h"
#include "core/failure.h"
#include "core/money_text.h"
#include "core/services.h"
#include "core/text_keys.h"
#include "printing/documents/report_lists.h"
#include "printing/ui/page_documents.h"
#include "printing/ui/print_warning.h"
#include "vouchers_customers/customer_creation.h"
#include "vouchers_customers/ui/birthday_picker.h"
#include "vouchers_customers/ui/hint_box.h"
#include "vouchers_customers/ui/new_customer_panel.h"
#include "widgets/controls.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"
#include "widgets/office/form_card.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>

namespace morvel {
namespace {

constexpr int pageMarginTwips = 1400;
constexpr double highestDiscount = 100;
constexpr int billsWidth = 420;

} // namespace

CustomerScreen::CustomerScreen(const Services& services, CustomerPrinters printers, Id customerId, QWidget* parent)
    : ReportScreen(services, "of_frmNewKunden", {}, parent), printers(printers), editing(customerId),
      txtKundenNr(new HintBox("txtKundenNr")), txtKFirma(named<QComboBox>("txtKFirma")),
      txtKKontaktperson(makeEntryBox("txtKKontaktperson", 99)), txtKStrasse(makeEntryBox("txtKStrasse", 99)),
      txtKPLZ(makeEntryBox("txtKPLZ", 12)), txtKOrt(makeEntryBox("txtKOrt", 80)),
      birthday(new BirthdayPicker(services.clock.now().date())), txtKRabatt(makeEntryBox("txtKRabatt", 3)),
      txtKKarte(new HintBox("txtKKarte")), txtKComent(makeTextArea("txtKComent", 3, 255)),
      txtKEmail(makeEntryBox("txtKEmail", 99)),
      lvKundenDetails(new RowList<BillRow>(
          "lvKundenDetails",
          {{services.texts.GetLangText(Text::CustomerBillsColumnDate), &BillRow::date, SortMode::Date},
           {services.texts.GetLangText(Text::CustomerBillsColumnNumber), &BillRow::number, SortMode::Text, 1},
           {services.texts.GetLangText(Text::CustomerBillsColumnAmount), &BillRow::total, SortMode::Amount}})),
      lblKDTotal(makeLabel("lblKDTotal")), billsPart(new QWidget)
{
    addPeriodFields("imgBBerichtSuche");
    addKey({"cmdKNew", "neuer Kunde", "plus"}, [this] {
        showBillsPart(false);
        clearFields();
    });
    addKey(
        {"imgKundeDelete", "Kunde löschen", "user_remove"}, [this] { deleteShown(); }, KeyRole::Danger);
    billKeys.push_back(addKey({"imgBack", "zurück", "back"}, [this] { closeScreen(); }));
    auto* cmdKundenDetailsPrint = new TouchButton("cmdKundenDetailsPrint", "A4", "print");
    auto* ImageUserStatPrint = new TouchButton("ImageUserStatPrint", "Bon", "receipt");
    onTap(cmdKundenDetailsPrint, this, [this] { printOnPagePrinter(); });
    onTap(ImageUserStatPrint, this, [this] { printOnReceiptPrinter(); });
    printKeys = {cmdKundenDetailsPrint, ImageUserStatPrint};

    auto* totalRow = new QHBoxLayout;
    totalRow->addStretch();
    totalRow->addWidget(cmdKundenDetailsPrint);
    totalRow->addWidget(ImageUserStatPrint);
    auto* billsColumn = new QVBoxLayout(billsPart);
    billsColumn->setContentsMargins(0, 0, 0, 0);
    billsColumn->addWidget(lvKundenDetails, 1);
    billsColumn->addWidget(lblKDTotal);
    billsColumn->addLayout(totalRow);
    billsPart->setMaximumWidth(billsWidth);
    auto* row = new QHBoxLayout;
    QWidget* form = makeForm();
    QWidget* formArea = scrolling(form);
    // The form scrolls only downwards; the bills give way beside it.
    formArea->setMinimumWidth(form->minimumSizeHint().width() +
                              formArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                              2 * formArea->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    row->addWidget(formArea, 3);
    row->addWidget(billsPart, 2);
    body()->addLayout(row, 1);
    lvKundenDetails->rowModel().setRowLook(
        [](const BillRow& bill) { return bill.id == 0 && !bill.total.isEmpty() ? RowLook{.bold = true} : RowLook{}; });
}

QWidget* CustomerScreen::makeForm()
{
    auto* form = new FormCard("FrameKunde");
    auto* cmdKNrGenerator = new TouchButton("cmdKNrGenerator", {}, "refresh");
    cmdKNrGenerator->setToolTip("Kundennummer automatisch eingeben");
    onTap(cmdKNrGenerator, this, [this] { generateNumber(); });
    txtKundenNr->setMaxLength(50);
    txtKKarte->setMaxLength(50);
    txtKFirma->setEditable(true);
    txtKFirma->addItems({"Herr", "Frau", "Firma"});
    txtKFirma->setCurrentIndex(-1);

    auto* numberRow = new QWidget;
    numberRow->setObjectName("numberRow");
    auto* numberBoxes = new QHBoxLayout(numberRow);
    numberBoxes->setContentsMargins(0, 0, 0, 0);
    numberBoxes->addWidget(txtKundenNr, 1);
    numberBoxes->addWidget(cmdKNrGenerator);
    auto* placeRow = new QWidget;
    placeRow->setObjectName("placeRow");
    auto* placeBoxes = new QHBoxLayout(placeRow);
    placeBoxes->setContentsMargins(0, 0, 0, 0);
    placeBoxes->addWidget(txtKPLZ, 1);
    placeBoxes->addWidget(txtKOrt, 2);

    form->addField("K-Nummer *:", numberRow);
    form->addField("Anrede:", txtKFirma);
    form->addField("Name:", txtKKontaktperson);
    form->addField("Straße:", txtKStrasse);
    form->addField("PLZ / Ort:", placeRow);
    form->addField("Geburtstag:", birthday);
    form->addField("Rabatt (%):", txtKRabatt);
    form->addField("Kundenkarte:", txtKKarte);
    form->addField("Email:", txtKEmail);
    form->addField("Bemerkung:", txtKComent);

    auto* cmdKSave = new TouchButton("cmdKSave", "speichen", "save", KeyRole::Primary);
    auto* cmdKSaveBack = new TouchButton("cmdKSaveBack", "speichern und zurück", "back");
    onTap(cmdKSave, this, [this] { save(); });
    onTap(cmdKSaveBack, this, [this] {
        if (save())
            closeScreen();
    });
    auto* keys = new QHBoxLayout;
    keys->addStretch();
    keys->addWidget(cmdKSaveBack);
    keys->addWidget(cmdKSave);
    form->addRow(keys);
    form->addNote("lblPflicht", "mit * gekennzeichnete Felder sind Pflichtfelder");
    for (HintBox* box : {txtKundenNr, txtKKarte})
        connect(box, &HintBox::tapped, box, [box] { clearMark(box); });
    return form;
}

void CustomerScreen::load()
{
    TranslateForm(this, services.texts);
    const QDateTime now = services.clock.now();
    setPeriod({now.date().addDays(-1).startOfDay(), now});
    if (editing != 0) {
        const std::optional<Customer> customer = findCustomer(services.db, editing);
        if (!customer)
            throw Failure("Der Kunde wurde inzwischen gelöscht.");
        showCustomer(*customer);
    }
    showBillsPart(editing != 0);
    setStatus(services.texts.GetLangText(Text::CustomerEditorStatus), " ");
}

void CustomerScreen::showBillsPart(bool shown)
{
    for (const char* name : {"txtUserDatumVon1", "txtUserDatumBis1", "imgBBerichtSuche"})
        findChild<QWidget*>(name)->setVisible(shown);
    for (QWidget* key : billKeys)
        key->setVisible(shown);
    billsPart->setVisible(shown);
    for (QWidget* key : printKeys)
        key->setEnabled(billsTotal > 0);
}

void CustomerScreen::clearFields()
{
    editing = 0;
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        if (box->objectName().startsWith("txtK") || box == txtKFirma->lineEdit()) {
            box->clear();
            clearMark(box);
        }
    }
    txtKComent->clear();
    clearMark(txtKRabatt);
    birthday->setDate({});
    txtKundenNr->setFocus();
}

void CustomerScreen::showCustomer(const Customer& customer)
{
    txtKundenNr->setText(customer.number);
    txtKFirma->setCurrentText(customer.salutation);
    txtKKontaktperson->setText(customer.name);
    txtKStrasse->setText(customer.street);
    txtKPLZ->setText(customer.postcode);
    txtKOrt->setText(customer.town);
    txtKKarte->setText(customer.card);
    txtKRabatt->setText(customer.discountPercent != 0 ? formatNumber(customer.discountPercent) : QString());
    txtKComent->setPlainText(customer.remark);
    txtKEmail->setText(customer.email);
    birthday->setDate(customer.birthday);
}

Customer CustomerScreen::entered() const
{
    return {.number = txtKundenNr->text(),
            .salutation = txtKFirma->currentText(),
            .name = txtKKontaktperson->text(),
            .street = txtKStrasse->text(),
            .postcode = txtKPLZ->text(),
            .town = txtKOrt->text(),
            .card = txtKKarte->text(),
            .remark = txtKComent->toPlainText(),
            .birthday = birthday->date(),
            .email = txtKEmail->text()};
}

bool CustomerScreen::save()
{
    if (const std::optional<CustomerRefusal> refusal = shownRefusal({txtKundenNr, txtKKarte})) {
        showRefusal(*refusal);
        return false;
    }
    const QString discountText = txtKRabatt->text().trimmed();
    const std::optional<double> discount = parseAmount(discountText);
    if (discount && (*discount < 0 || *discount > highestDiscount)) {
        markWrong(txtKRabatt);
        return false;
    }
    Customer customer = entered();
    customer.discountPercent = discount.value_or(0);
    if (editing == 0) {
        if (!create(customer))
            return false;
    } else {
        updateCustomer(services, editing, customer, discount);
    }
    inform(this, services.texts.GetLangText(Text::CustomerSaved),
           services.texts.GetLangText(Text::CustomerEditorStatus));
    return true;
}

bool CustomerScreen::create(const Customer& customer)
{
    const auto outcome = createCustomer(services, customer);
    if (const auto* refusal = std::get_if<CustomerRefusal>(&outcome)) {
        showRefusal(*refusal);
        return false;
    }
    return true;
}

void CustomerScreen::showRefusal(CustomerRefusal refusal)
{
    showCustomerRefusal(refusal, {txtKundenNr, txtKKarte}, services.texts.GetLangText(Text::CustomerNumberTaken),
                        services.texts.GetLangText(Text::CustomerCardTaken));
}

void CustomerScreen::generateNumber()
{
    proposeCustomerNumber(services, {txtKundenNr, txtKKarte});
    txtKFirma->setFocus();
}

void CustomerScreen::deleteShown()
{
    const Language& texts = services.texts;
    if (!confirm(this, texts.GetLangText(Text::DeleteCustomerQuestion), texts.GetLangText(Text::DeleteCustomerTitle),
                 MessageIcon::Warning, cautiousAnswer))
        return;
    if (editing != 0)
        deleteCustomer(services.db, editing);
    showBillsPart(false);
    clearFields();
}

void CustomerScreen::fill(const Period& period)
{
    std::vector<BillRow> rows;
    billsTotal = 0;
    for (const CustomerBill& bill : billsOfCustomer(services.db, editing, period)) {
        rows.push_back({bill.id, formatDate(bill.date.date()), bill.number, formatAmount(bill.total)});
        billsTotal += toCents(bill.total);
    }
    const QString totalLabel = services.texts.GetLangText(Text::CustomerBillsTotal);
    rows.push_back({});
    rows.push_back({0, {}, totalLabel + ' ', formatCents(billsTotal)});
    lvKundenDetails->setRows(std::move(rows));
    lblKDTotal->setText(totalLabel + ' ' + moneyText(services.settings, fromCents(billsTotal)));
    for (QWidget* key : printKeys)
        key->setEnabled(billsTotal > 0);
}

QString CustomerScreen::printTitleName() const
{
    return txtKundenNr->text() + ", " + txtKFirma->currentText() + ' ' + txtKKontaktperson->text();
}

void CustomerScreen::printOnPagePrinter()
{
    if (!printers.pagePrinter.ShowPrinterDialog(this))
        return;
    const QString from = findChild<QLineEdit*>("txtUserDatumVon1")->text();
    const QString to = findChild<QLineEdit*>("txtUserDatumBis1")->text();
    PrintListViewA4(printers.pagePrinter, pageListOf(*lvKundenDetails->table()),
                    {.title = "Kundenabrechnung von " + from + " bis " + to + "   Kunde: " + printTitleName(),
                     .footer = {},
                     .leftMargin = pageMarginTwips});
}

void CustomerScreen::printOnReceiptPrinter()
{
    const Language& texts = services.texts;
    const QString from = findChild<QLineEdit*>("txtUserDatumVon1")->text();
    const QString to = findChild<QLineEdit*>("txtUserDatumBis1")->text();
    ReportList list{.title = texts.GetLangText(Text::CustomerBillsTitle) + '\n' +
                             texts.GetLangText(Text::CustomerBillsFrom) + ' ' + from + ' ' +
                             texts.GetLangText(Text::CustomerBillsTo) + ' ' + to + "\n\n" +
                             texts.GetLangText(Text::CustomerBillsCustomer) + ' ' + printTitleName()};
    for (const BillRow& row : lvKundenDetails->rows())
        list.rows.push_back({row.date, row.number, row.total});
    warnIfRefused(this, PrintListViewBon(printers.devices, list, "15l|15l|12r"));
}

CustomerListScreen::CustomerListScreen(const Services& services, CustomerPrinters printers, bool startWithNewCustomer,
                                       QWidget* parent)
    : OfficeScreen("of_frmKundenliste", {}, parent), services(services), printers(printers),
      startWithNewCustomer(startWithNewCustomer), txtKKDaten(makeEntryBox("txtKKDaten", 500)),
      LvKunden(new RowList<CustomerTotals>(
          "LvKunden",
          {{services.texts.GetLangText(Text::CustomerColumnNumber),
            [](const CustomerTotals& row) { return row.customer.number; }, SortMode::Text, 0, Qt::AlignCenter},
           {services.texts.GetLangText(Text::CustomerColumnName),
            [](const CustomerTotals& row) {
                const QString salutation = row.customer.salutation.trimmed();
                return (salutation.isEmpty() ? QString() : salutation + ',') + row.customer.name;
            },
            SortMode::Text, 1},
           {services.texts.GetLangText(Text::CustomerColumnDiscount),
            [](const CustomerTotals& row) { return formatAmount(row.customer.discountPercent); }, SortMode::Amount},
           {services.texts.GetLangText(Text::CustomerColumnTurnover),
            [](const CustomerTotals& row) { return formatAmount(row.revenue); }, SortMode::Amount},
           {services.texts.GetLangText(Text::CustomerColumnBillCount),
            [](const CustomerTotals& row) { return QString::number(row.bills); }, SortMode::Amount, 0,
            Qt::AlignCenter}}))
{
    addTool(makeLabel("lblKunde", "Kunde:"));
    addTool(txtKKDaten, 1);
    auto* cmdKSearch = new TouchButton("cmdKSearch", "suchen...", "search", KeyRole::Primary);
    addTool(cmdKSearch);
    onTap(cmdKSearch, this, [this] {
        if (!txtKKDaten->text().isEmpty())
            list(txtKKDaten->text());
    });
    connect(txtKKDaten, &QLineEdit::returnPressed, cmdKSearch, &QAbstractButton::click);
    addKey({"cmdNewKunde", "neuer Kunde", "plus"}, [this] { openCustomer(0); });
    LvKunden->setSortable(true);
    body()->addWidget(LvKunden, 1);
    connect(LvKunden, &TouchList::rowChosen, this, [this](int row) {
        const Id id = LvKunden->rows().at(row).customer.id;
        runAction(this, [&] { openCustomer(id); });
    });
}

void CustomerListScreen::load()
{
    TranslateForm(this, services.texts);
    txtKKDaten->clear();
    list({});
    setStatus(services.texts.GetLangText(Text::CustomerListStatus), " ");
    txtKKDaten->setFocus();
    if (startWithNewCustomer)
        openCustomer(0);
}

void CustomerListScreen::shownAgain()
{
    runAction(this, [this] { list(txtKKDaten->text()); });
    txtKKDaten->setFocus();
}

void CustomerListScreen::list(const QString& text)
{
    LvKunden->setRows(listCustomers(services.db, text));
    const int count = int(LvKunden->rows().size());
    setStatus(QString::number(count) + ' ' +
                  services.texts.GetLangText(count == 1 ? Text::CustomerCountOne : Text::CustomerCountMany),
              {});
}

void CustomerListScreen::openCustomer(Id customerId)
{
    openOnTop(new CustomerScreen(services, printers, customerId));
}

} // namespace morvel

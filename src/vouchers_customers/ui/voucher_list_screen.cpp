#include "vouchers_customers/ui/voucher_list_screen.h"

#include "core/amounts.h"
#include "core/dates.h"
#include "core/files.h"
#include "core/records/staff.h"
#include "fiscal/bookings/booked_receipt.h"
#include "fiscal/till.h"
#include "printing/ui/page_printer.h"
#include "vouchers_customers/ui/voucher_cancel_form.h"
#include "vouchers_customers/ui/voucher_card.h"
#include "vouchers_customers/ui/voucher_import_screen.h"
#include "vouchers_customers/voucher_cancellation.h"
#include "widgets/controls.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/overlay.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/input/day_prompt.h"
#include "widgets/keys/touch_button.h"
#include "widgets/lists/combos.h"
#include "widgets/lists/list_export.h"
#include "widgets/look/marks.h"
#include "widgets/office/office_lists.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

namespace morvel {
namespace {

constexpr int detailsWidth = 280;
constexpr int printMarginTwips = 1100;
constexpr int dateBoxPadding = 24;

QString statusText(const Voucher& voucher)
{
    switch (voucher.status) {
    case VoucherStatus::Open: return "offen";
    case VoucherStatus::Redeemed: return "eingelöst";
    case VoucherStatus::Cancelled: return "storniert";
    case VoucherStatus::Expired: return "abgelaufen";
    case VoucherStatus::RemainderPending: return {};
    }
    return {};
}

QString paymentText(const Voucher& voucher)
{
    return !voucher.paymentMode.isEmpty() ? voucher.paymentMode : voucher.remainderMark;
}

QString amountText(const Voucher& voucher)
{
    return formatAmount(voucher.value);
}

/// The columns of the list; the key and the code stay in the model for the export.
std::vector<ListColumn<Voucher>> voucherColumns(VoucherListScreen::Variant variant)
{
    const bool journal = variant == VoucherListScreen::Variant::Journal;
    std::vector<ListColumn<Voucher>> columns = {
        {journal ? "Nr." : "", [](const Voucher& v) { return QString::number(v.id); }},
        {journal ? "Bonnr." : "Nr.", &Voucher::number},
        {journal ? "Code" : "EAN", &Voucher::code},
        {"Betrag", amountText, SortMode::Amount, 0, Qt::AlignCenter},
        {"Erstelldatum", [](const Voucher& v) { return formatDate(v.created.date()); }, SortMode::Date, 0,
         Qt::AlignCenter},
        {"Bediener", &Voucher::sellerLogin, SortMode::Text, 0, Qt::AlignCenter},
        {"Einlösedatum", [](const Voucher& v) { return formatDate(v.redeemed.date()); }, SortMode::Date, 0,
         Qt::AlignCenter},
        {"Bediener", &Voucher::redeemerLogin, SortMode::Text, 0, Qt::AlignCenter},
        {"Kunde", [](const Voucher& v) { return v.customerId != 0 ? v.customerNumber : QString(); }},
        {"Status", statusText},
        {"Zahlung", paymentText, SortMode::Text, 1},
    };
    if (journal)
        columns.push_back({"Beschreibung", &Voucher::description});
    return columns;
}

/// A card of rows of controls; boxes and lists share the spare width, labels and keys keep theirs.
QWidget* searchForm(const QString& name, const std::vector<QWidgetList>& rows)
{
    auto* form = named<Card>(name);
    auto* column = new QVBoxLayout(form);
    for (const QWidgetList& controls : rows) {
        auto* row = new QHBoxLayout;
        for (QWidget* control : controls) {
            const bool grows = qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control);
            row->addWidget(control, grows ? 1 : 0);
        }
        if (controls.size() < 3)
            row->addStretch(1);
        column->addLayout(row);
    }
    return form;
}

std::vector<ComboEntry> operatorEntries(Database& db)
{
    return comboEntries(activeOperators(db), &Operator::id,
                        [](const Operator& person) { return person.name + " - " + QString::number(person.id); });
}

} // namespace

VoucherListScreen::VoucherListScreen(const Till& till, PagePrinter& pagePrinter, Variant variant, QWidget* parent)
    : OfficeScreen(variant == Variant::Management ? "of_frmGutscheinverwaltung" : "of_frmGutscheinReport", {}, parent),
      till(till), pagePrinter(pagePrinter), variant(variant), modeForms(named<QStackedWidget>("FrameMode")),
      ComboGSStatus(named<QComboBox>("ComboGSStatus")), txtGutscheinNr(makeEntryBox("txtGutscheinNr")),
      ComboBediener2(named<QComboBox>("ComboBediener2")), ComboBediener(named<QComboBox>("ComboBediener")),
      txtKundenNr(makeEntryBox("txtKundenNr")), LvGS(new RowList<Voucher>("LvGS", voucherColumns(variant))),
      FrameDetails(named<Card>("FrameDetails")), card(new VoucherCard), txtKunden(makeWrappedLabel("txtKunden")),
      pbCalendUser(new DayPrompt("pbCalendUser", "MonthView1", this, DayPrompt::Picks::DayAndTime))
{
    addTab({"cmdGSSuche", "Gutschein", "voucher"});
    addTab({"cmdGSSuche2", "Bediener", "user"});
    addTab({"cmdGSSuche3", "Kunden", "users"});
    connect(this, &OfficeScreen::tabChosen, this, &VoucherListScreen::chooseMode);

    const bool management = variant == Variant::Management;
    addKey({management ? "cmdGSExport" : "cmdExportXLS", management ? "exportieren" : "CSV - Export", "export"},
           [this] { exportList(); });
    addKey({"cmdListPrint", "Liste drucken", "print"}, [this] { printList(); });
    if (management)
        addKey({"cmdGSImport", "importieren", "folder"}, [this] { chooseFile(); });

    modeForms->addWidget(makeVoucherForm());
    modeForms->addWidget(makeOperatorForm());
    modeForms->addWidget(makeCustomerForm());
    modeForms->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    body()->addWidget(modeForms);

    // One direction for all columns, which a tap turns; the first tap sorts downwards.
    QHeaderView* header = LvGS->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) {
        if (column == 0 || (this->variant == Variant::Journal && column == 11))
            return;
        sortOrder = sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        sortColumn = column;
        SortListView(LvGS, sortColumn, sortOrder);
    });
    LvGS->setColumnHidden(0, true);
    LvGS->setColumnHidden(2, true);
    if (!management)
        LvGS->setColumnHidden(11, true);
    buildDetails();
    auto* row = new QHBoxLayout;
    row->addWidget(LvGS, 1);
    row->addWidget(FrameDetails);
    body()->addLayout(row, 1);
    connect(LvGS, &TouchList::rowChosen, this,
            [this](int chosenRow) { runAction(this, [&] { select(LvGS->rows().at(chosenRow)); }); });

    if (management) {
        buildCancellation();
        buildImport();
    } else {
        buildDescription();
    }
}

QLineEdit* VoucherListScreen::makeDateBox(const QString& name)
{
    QLineEdit* box = makeEntryBox(name);
    box->setPlaceholderText("TT.MM.JJJJ");
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance("00.00.0000 00:00:00") + dateBoxPadding);
    box->setCursor(Qt::PointingHandCursor);
    box->installEventFilter(this);
    return box;
}

QWidget* VoucherListScreen::makeSearchKey(const QString& name, Mode mode)
{
    auto* key = new TouchButton(name, "suchen", "search", KeyRole::Primary);
    onTap(key, this, [this, mode] { search(mode); });
    return key;
}

QWidget* VoucherListScreen::makeVoucherForm()
{
    dateBoxes[0] = makeDateBox("txtDatumVon1");
    dateBoxes[1] = makeDateBox("txtDatumBis1");
    fillCombo(ComboGSStatus, {{1, "offene"}, {2, "eingelöste"}, {3, "stornierte"}, {4, "abgelaufene"}},
              " - alle Gutscheine - ");
    return searchForm("FrameMode1",
                      {{makeLabel("lblStatus1", "Status:"), ComboGSStatus,
                        makeLabel("lblGSNr", "Gutschein-Nr. oder Code:"), txtGutscheinNr},
                       {makeLabel("lblErstellung", "Erstellungsdatum:"), dateBoxes[0], makeLabel("lblBis1", "bis"),
                        dateBoxes[1], makeSearchKey("cmdSuche", ByVoucher)}});
}

QWidget* VoucherListScreen::makeOperatorForm()
{
    const QStringList names = {"txtUserDatumVon1", "txtUserDatumBis1", "txtUserDatumVon", "txtUserDatumBis"};
    for (int box = 2; box < 6; ++box)
        dateBoxes[box] = makeDateBox(names[box - 2]);
    return searchForm("FrameMode2", {{makeLabel("lblAusgegeben", "ausgegebene:"), ComboBediener2,
                                      makeLabel("lblZeitraum1", "Zeitraum:"), dateBoxes[2], dateBoxes[3]},
                                     {makeLabel("lblEingeloest", "eingelöste:"), ComboBediener,
                                      makeLabel("lblZeitraum2", "Zeitraum:"), dateBoxes[4], dateBoxes[5],
                                      makeSearchKey("cmdSuche2", ByOperator)}});
}

QWidget* VoucherListScreen::makeCustomerForm()
{
    dateBoxes[6] = makeDateBox("txtKundeDatumVon");
    dateBoxes[7] = makeDateBox("txtKundeDatumBis");
    return searchForm("FrameMode3",
                      {{makeLabel("lblKundenNr", "Kundennummer:"), txtKundenNr},
                       {makeLabel("lblErstellung3", "Erstellungsdatum:"), dateBoxes[6], makeLabel("lblBis3", "bis"),
                        dateBoxes[7], makeSearchKey("cmdSuche3", ByCustomer)}});
}

void VoucherListScreen::buildDetails()
{
    FrameDetails->setFixedWidth(detailsWidth);
    auto* column = new QVBoxLayout(FrameDetails);
    column->addWidget(card);
    column->addWidget(txtKunden);
    if (variant == Variant::Management) {
        auto* key = new TouchButton("cmdStorno", "stornieren", "undo", KeyRole::Danger);
        onTap(key, this, [this] {
            if (!chosen || chosen->status != VoucherStatus::Open)
                return;
            FrameDescr->start(till.db);
            cancelPanel->open();
        });
        cmdStorno = key;
        column->addWidget(key);
    } else {
        auto* key = new TouchButton("cmdDescrOpen", "Beschreibung", "note");
        onTap(key, this, [this] { pbDescr->open(); });
        cmdDescrOpen = key;
        column->addWidget(key);
    }
    column->addStretch();
    FrameDetails->hide();
}

void VoucherListScreen::buildCancellation()
{
    cancelPanel = new Overlay("pbStorno", this);
    cancelPanel->setTitle(" Bemerkung ");
    cancelPanel->addCloseKey("cmdStornoClose");
    cancelPanel->setCardSize({520, 0});
    FrameDescr = new VoucherCancelForm(VoucherCancelForm::Keyboard::None);
    cancelPanel->body()->addWidget(FrameDescr);
    connect(FrameDescr, &VoucherCancelForm::confirmed, this, [this](const QString& reason, const QString& method) {
        runAction(this, [&] { cancelSelected(reason, method); });
    });
}

void VoucherListScreen::buildDescription()
{
    pbDescr = new Overlay("pbDescr", this);
    pbDescr->setTitle("Beschreibung");
    pbDescr->setCardSize({520, 0});
    lblDescr = makeWrappedLabel("lblDescr");
    lblDescr->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pbDescr->body()->addWidget(lblDescr);
    auto* close = new TouchButton("cmdDescrClose", "ausblenden", "close");
    connect(close, &TouchButton::clicked, pbDescr, &Overlay::dismiss);
    pbDescr->body()->addWidget(close, 0, Qt::AlignRight);
}

void VoucherListScreen::buildImport()
{
    pbImport = new Overlay("pbImport", this);
    pbImport->setTitle("Gutscheine importieren");
    pbImport->setCardSize({620, 0});
    txtCVS = makeEntryBox("txtCVS");
    txtCVS->setReadOnly(true);
    auto* search = new TouchButton("cmdCVSGroupSearch", "suchen...", "search");
    auto* import = new TouchButton("cmdInventurImport", "importieren", "folder", KeyRole::Primary);
    auto* cancel = new TouchButton("cmdAbbrechen", "abbrechen", "close");
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(makeLabel("lblCVS", "CSV - Datei:"));
    fileRow->addWidget(txtCVS, 1);
    fileRow->addWidget(search);
    auto* keys = new QHBoxLayout;
    keys->addStretch();
    keys->addWidget(cancel);
    keys->addWidget(import);
    pbImport->body()->addLayout(fileRow);
    pbImport->body()->addLayout(keys);
    onTap(search, pbImport, [this] {
        const QString path =
            ShowOpenFileDialog(this, {"CSV - Datei wählen", till.folder.root(),
                                      "CSV (*.csv);;Excell-Dateien (*.xls);;Alle Dateien (*.csv *.xls)"});
        txtCVS->clear();
        if (!path.isEmpty()) {
            readFile(path);
            txtCVS->setText(path);
        }
    });
    onTap(import, pbImport, [this] { openImport(); });
    connect(cancel, &TouchButton::clicked, pbImport, [this] {
        txtCVS->clear();
        pbImport->dismiss();
    });
}

void VoucherListScreen::load()
{
    if (variant == Variant::Management) {
        requireRight(till, Right::Customers);
        requireRight(till, Right::Vouchers);
    }
    ExpireGutscheine(till);
    const QString allOperators = variant == Variant::Management ? "  --   alle   --" : "  --   alle   --  ";
    fillCombo(ComboBediener2, operatorEntries(till.db), allOperators);
    fillCombo(ComboBediener, operatorEntries(till.db), allOperators);
    setStatus(variant == Variant::Management ? " " : "Gutscheine", " ");
    chooseMode(ByVoucher);
}

void VoucherListScreen::chooseMode(int mode)
{
    modeForms->setCurrentIndex(mode);
    resetSearch();
}

void VoucherListScreen::resetSearch()
{
    for (QLineEdit* box : dateBoxes) {
        box->clear();
        clearMark(box);
    }
    txtKundenNr->clear();
    txtGutscheinNr->clear();
    for (QComboBox* combo : {ComboGSStatus, ComboBediener2, ComboBediener})
        combo->setCurrentIndex(0);
    chosen.reset();
    FrameDetails->hide();
    LvGS->setSelectedRow(-1);
}

std::optional<VoucherSearch> VoucherListScreen::enteredSearch(Mode mode)
{
    bool readable = true;
    const auto bound = [&](int box) -> std::optional<QDateTime> {
        const QString text = dateBoxes[box]->text().trimmed();
        if (text.isEmpty())
            return std::nullopt;
        const std::optional<QDateTime> moment = parseDateTime(text);
        if (!moment) {
            markWrong(dateBoxes[box], "Geben Sie ein Datum ein, etwa 31.12.2026.");
            readable = false;
        }
        return moment;
    };
    VoucherSearch wanted;
    switch (mode) {
    case ByVoucher:
        wanted.status = int(currentId(ComboGSStatus));
        wanted.numberOrCode = txtGutscheinNr->text().trimmed();
        wanted.created = {bound(0), bound(1)};
        break;
    case ByOperator:
        wanted.sellerId = currentId(ComboBediener2);
        wanted.redeemerId = currentId(ComboBediener);
        wanted.created = {bound(2), bound(3)};
        wanted.redeemed = {bound(4), bound(5)};
        break;
    case ByCustomer:
        wanted.customerNumber = txtKundenNr->text().trimmed();
        wanted.created = {bound(6), bound(7)};
        break;
    }
    return readable ? std::optional(wanted) : std::nullopt;
}

void VoucherListScreen::search(Mode mode, bool keepSort)
{
    const std::optional<VoucherSearch> wanted = enteredSearch(mode);
    if (!wanted)
        return;
    LvGS->setRows(SearchGutscheine(till.db, *wanted, till.session.strKassenID));
    if (keepSort && sortColumn > 0)
        SortListView(LvGS, sortColumn, sortOrder);
    else
        LvGS->horizontalHeader()->setSortIndicator(-1, sortOrder);
    searchedMode = mode;
    if (chosen)
        LvGS->selectWhere([&](const Voucher& row) { return row.id == chosen->id; });
}

void VoucherListScreen::searchByCustomer()
{
    runAction(this, [this] { search(ByCustomer); });
}

void VoucherListScreen::select(const Voucher& voucher)
{
    if (cancelPanel)
        cancelPanel->dismiss();
    chosen = findVoucher(till.db, voucher.id).value_or(voucher);
    card->showDetails(*chosen, till.settings);
    txtKunden->setText(chosen->customerText);
    txtKunden->setVisible(!chosen->customerText.isEmpty());
    if (cmdStorno)
        cmdStorno->setVisible(chosen->status == VoucherStatus::Open);
    if (cmdDescrOpen) {
        cmdDescrOpen->setVisible(!chosen->description.isEmpty());
        lblDescr->setText(chosen->description);
    }
    FrameDetails->show();
}

void VoucherListScreen::cancelSelected(const QString& reason, const QString& method)
{
    requireRight(till, Right::Vouchers);
    const Voucher voucher = *chosen;
    const auto showAgain = [&] {
        cancelPanel->dismiss();
        search(searchedMode, true);
        if (const std::optional<Voucher> stored = findVoucher(till.db, voucher.id))
            select(*stored);
    };
    CancelledVoucher cancelled;
    try {
        cancelled = cancelVoucher(till, voucher.id, reason, method);
    } catch (const StaleBooking&) {
        showAgain();
        throw;
    }
    showAgain();
    const QString title = "Gutschein stornieren";
    if (!cancelled.refund)
        inform(this, "Der Gutschein hatte keinen Verkaufsbon. Er ist storniert, erstattet wurde nichts.", title);
    else if (cancelled.value != toCents(voucher.value))
        inform(this,
               "Der Wert des Gutscheins hat sich inzwischen geändert.\nErstattet wurden " +
                   formatCents(cancelled.value) + '.',
               title, MessageIcon::Warning);
}

void VoucherListScreen::exportList()
{
    if (LvGS->rows().empty())
        return;
    const bool management = variant == Variant::Management;
    const CsvForm form = management ? CsvForm{.withoutFirstColumn = true}
                                    : CsvForm{.lineEnd = CsvLineEnd::Plain, .quoting = CsvQuoting::WhereNeeded};
    exportCsvFile(this, till.folder.root(), exportedTo(management ? "Export_Gutscheine" : "Gutschein-Journal"), *LvGS,
                  form);
}

void VoucherListScreen::printList()
{
    // Without the key, and in the journal without the code.
    pagePrinter.printList(this, *LvGS,
                          {.title = [this] { return "Gutscheinliste für " + formatDate(till.clock.now().date()); },
                           .leftMargin = printMarginTwips,
                           .leftOut = variant == Variant::Journal ? std::vector<int>{0, 2, 11} : std::vector<int>{0},
                           .emptyPrints = false});
}

void VoucherListScreen::chooseFile()
{
    txtCVS->clear();
    pbImport->open();
}

void VoucherListScreen::openImport()
{
    const QString path = txtCVS->text();
    if (path.isEmpty())
        return;
    pbImport->dismiss();
    txtCVS->clear();
    auto* screen = new VoucherImportScreen(till, path);
    connect(screen, &VoucherImportScreen::imported, this, &VoucherListScreen::searchByCustomer);
    openOnTop(screen);
}

bool VoucherListScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        for (QLineEdit* box : dateBoxes) {
            if (watched == box)
                pbCalendUser->pickFor(box, till.clock.now().date());
        }
    }
    return OfficeScreen::eventFilter(watched, event);
}

} // namespace morvel

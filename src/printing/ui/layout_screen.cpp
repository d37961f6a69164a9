#include "printing/ui/layout_screen.h"

#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "printing/documents/sample_receipt.h"
#include "printing/ui/formula_screen.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/look/marks.h"
#include "widgets/office/form_card.h"
#include "widgets/office/settings_page.h"
#include "widgets/translate_form.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace morvel {
namespace {

const QString left = "0";
const QString right = "1";
const QString centred = "2";
constexpr int previewLines = 4;

QPlainTextEdit* makeReceiptBox(const QString& name)
{
    auto* box = named<QPlainTextEdit>(name);
    box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setTabChangesFocus(true);
    return box;
}

} // namespace

LayoutScreen::LayoutScreen(const Services& services, Devices& devices, QWidget* parent)
    : OfficeScreen("of_frmSettBon", {}, parent), services(services), devices(devices)
{
    pages[0].layout = ReceiptLayout::Customer;
    pages[1].layout = ReceiptLayout::Hospitality;
    addTab({"btnBon", "Bon", "receipt"}, makePage(pages[0], "txtBon", "txtFont", "cmd"));
    addTab({"btnBBeleg", "Bewirtungsbeleg", "document"}, makePage(pages[1], "txtBBeleg", "txtBBFont", "cmdBB"));
    cmdSaveBonFooter = addPageSaveKey("cmdSaveBonFooter");
    cmdSaveBonFooter->setText("speichern");
    addKey({"cmdTestPrint", "Testdruck", "print"}, [this] { testPrint(); });
    addKey({"cmdBonSettings", "Artikelzeilen …", "list"}, [this] { openFormulas(); });
    connect(this, &OfficeScreen::tabChosen, this, [this] { open(); });

    setStatus(services.texts.GetLangText(Text::LayoutStatus), "");
    TranslateForm(this, services.texts);
}

SettingsPage* LayoutScreen::makePage(Page& page, const QString& prefix, const QString& fontPrefix,
                                     const QString& keyPrefix)
{
    page.tab = new SettingsPage(services.settings);
    page.tab->onFill([this, &page] { loadTab(page); });
    page.tab->onSave([this, &page] { return save(page); });
    page.tab->alsoChanged([&page] {
        return page.header.position != page.header.filledPosition || page.footer.position != page.footer.filledPosition;
    });
    auto* widget = new QWidget;
    auto* grid = new QGridLayout(widget);
    grid->setContentsMargins(0, 0, 0, 0);
    page.header = {makeReceiptBox(prefix + "Header"), makeNumberBox(fontPrefix + "Header"), {}};
    page.footer = {makeReceiptBox(prefix + "Footer"), makeNumberBox(fontPrefix + "Footer"), {}};
    for (QWidget* block :
         {makeBlock(page.header, "Kopfzeile", keyPrefix, ""), makeBlock(page.footer, "Fußzeile", keyPrefix, "2")}) {
        grid->addWidget(block, 0, grid->count());
        page.tab->watch(block);
    }

    auto* body = new FormCard(prefix + "InhaltFrame", "Boninhalt");
    page.preview = makeReceiptBox(prefix + "Inhalt");
    page.preview->setReadOnly(true);
    page.preview->setMinimumHeight(page.preview->fontMetrics().lineSpacing() * previewLines);
    body->addRow(page.preview);
    grid->addWidget(body, 1, 0, 1, 2);
    grid->setRowStretch(0, 3);
    grid->setRowStretch(1, 2);
    page.tab->setContent(widget);
    return page.tab;
}

QWidget* LayoutScreen::makeBlock(Block& block, const QString& caption, const QString& keyName, const QString& keySuffix)
{
    auto* card = new FormCard(block.text->objectName() + "Frame", caption);
    card->addRow(block.text);
    auto* row = new QHBoxLayout;
    auto* leftKey = new TouchButton(keyName + "Left" + keySuffix, "links", "left");
    auto* centreKey = new TouchButton(keyName + "Center" + keySuffix, "zentriert", "grid");
    onTap(leftKey, this, [this, &block] { align(block, left); });
    onTap(centreKey, this, [this, &block] { align(block, centred); });
    row->addWidget(leftKey);
    row->addWidget(centreKey);
    row->addStretch();
    row->addWidget(makeLabel("lbl" + block.font->objectName(), "Schrift:"));
    row->addWidget(block.font);
    card->addRow(row);
    return card;
}

void LayoutScreen::align(Block& block, const QString& position)
{
    block.position = position;
    const Qt::Alignment alignment = position == right     ? Qt::AlignRight
                                    : position == centred ? Qt::AlignHCenter
                                                          : Qt::AlignLeft;
    QTextOption option = block.text->document()->defaultTextOption();
    option.setAlignment(alignment);
    block.text->document()->setDefaultTextOption(option);
    block.text->viewport()->update();
}

LayoutScreen::Page& LayoutScreen::shown()
{
    return shownPage() == pages[1].tab ? pages[1] : pages[0];
}

void LayoutScreen::loadTab(Page& page)
{
    const LayoutTabValues values = loadLayoutTab(services, page.layout);
    page.header.text->setPlainText(values.header);
    page.footer.text->setPlainText(values.footer);
    align(page.header, values.headerPosition);
    align(page.footer, values.footerPosition);
    page.header.font->setText(values.headerFont);
    page.footer.font->setText(values.footerFont);
    clearMark(page.header.font);
    clearMark(page.footer.font);
    page.header.filledPosition = page.header.position;
    page.footer.filledPosition = page.footer.position;
    showPreview(page);
}

void LayoutScreen::showPreview(Page& page)
{
    page.preview->setPlainText(ShowBonInhaltPreview(storedFormulas(services.settings)));
}

bool LayoutScreen::save(Page& page)
{
    bool complete = true;
    for (QLineEdit* font : {page.header.font, page.footer.font})
        if (!isPrintModeText(font->text())) {
            markWrong(font, "Geben Sie eine Zahl von 0 bis 255 ein.");
            complete = false;
        }
    if (!complete)
        return false;

    saveLayoutTab(services, page.layout,
                  {page.header.text->toPlainText(), page.footer.text->toPlainText(), page.header.position,
                   page.footer.position, page.header.font->text(), page.footer.font->text()});
    page.header.filledPosition = page.header.position;
    page.footer.filledPosition = page.footer.position;
    inform(this, services.texts.GetLangText(Text::LayoutSaved), services.texts.GetLangText(Text::LayoutStatus));
    return true;
}

void LayoutScreen::testPrint()
{
    const QString title = services.texts.GetLangText(Text::LayoutStatus);
    const QString printer = services.settings.GetINIValue(setting::BonPrinter).trimmed();
    if (printer.isEmpty())
        return inform(this, services.texts.GetLangText(Text::TestPrinterMissing), title, MessageIcon::Warning);
    const SampleReceipt sample{.layout = shown().layout,
                               .logos = SampleLogos::LayoutKeys,
                               .body = shown().preview->toPlainText().replace("\n", "\r\n")};
    if (PrintSampleReceipt(services, devices, printer, sample).refused())
        inform(this, services.texts.GetLangText(Text::TestPrinterUnknown), title, MessageIcon::Warning);
}

void LayoutScreen::openFormulas()
{
    auto* editor = new FormulaScreen(services, devices);
    connect(editor, &FormulaScreen::saved, this, [this] { showPreview(shown()); });
    openOnTop(editor);
}

} // namespace morvel

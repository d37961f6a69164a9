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
    cmdSaveBonFooter = addSaveKey("cmdSaveBonFooter", [this] { save(); });
    cmdSaveBonFooter->setText("speichern");
    addKey({"cmdTestPrint", "Testdruck", "print"}, [this] { testPrint(); });
    addKey({"cmdBonSettings", "Artikelzeilen …", "list"}, [this] { openFormulas(); });
    connect(this, &OfficeScreen::tabChosen, this, [this] { open(); });

    setStatus(services.texts.GetLangText(Text::LayoutStatus), "");
    TranslateForm(this, services.texts);
}

QWidget* LayoutScreen::makePage(Page& page, const QString& prefix, const QString& fontPrefix, const QString& keyPrefix)
{
    auto* widget = new QWidget;
    auto* grid = new QGridLayout(widget);
    grid->setContentsMargins(0, 0, 0, 0);
    page.header = {makeReceiptBox(prefix + "Header"), makeNumberBox(fontPrefix + "Header"), {}};
    page.footer = {makeReceiptBox(prefix + "Footer"), makeNumberBox(fontPrefix + "Footer"), {}};
    grid->addWidget(makeBlock(page.header, "Kopfzeile", keyPrefix, ""), 0, 0);
    grid->addWidget(makeBlock(page.footer, "Fußzeile", keyPrefix, "2"), 0, 1);

    auto* body = new FormCard(prefix + "InhaltFrame", "Boninhalt");
    page.preview = makeReceiptBox(prefix + "Inhalt");
    page.preview->setReadOnly(true);
    page.preview->setMinimumHeight(page.preview->fontMetrics().lineSpacing() * previewLines);
    body->addRow(page.preview);
    grid->addWidget(body, 1, 0, 1, 2);
    grid->setRowStretch(0, 3);
    grid->setRowStretch(1, 2);
    return widget;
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

void LayoutScreen::load()
{
    loadTab();
}

void LayoutScreen::loadTab()
{
    Page& page = shown();
    const LayoutTabValues values = loadLayoutTab(services, page.layout);
    page.header.text->setPlainText(values.header);
    page.footer.text->setPlainText(values.footer);
    align(page.header, values.headerPosition);
    align(page.footer, values.footerPosition);
    page.header.font->setText(values.headerFont);
    page.footer.font->setText(values.footerFont);
    clearMark(page.header.font);
    clearMark(page.footer.font);
    showPreview();
}

void LayoutScreen::showPreview()
{
    shown().preview->setPlainText(ShowBonInhaltPreview(storedFormulas(services.settings)));
}

void LayoutScreen::save()
{
    Page& page = shown();
    bool complete = true;
    for (QLineEdit* font : {page.header.font, page.footer.font})
        if (!isPrintModeText(font->text())) {
            markWrong(font, "Geben Sie eine Zahl von 0 bis 255 ein.");
            complete = false;
        }
    if (!complete)
        return;

    saveLayoutTab(services, page.layout,
                  {page.header.text->toPlainText(), page.footer.text->toPlainText(), page.header.position,
                   page.footer.position, page.header.font->text(), page.footer.font->text()});
    inform(this, services.texts.GetLangText(Text::LayoutSaved), services.texts.GetLangText(Text::LayoutStatus));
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
    connect(editor, &FormulaScreen::saved, this, [this] { showPreview(); });
    openOnTop(editor);
}

} // namespace morvel

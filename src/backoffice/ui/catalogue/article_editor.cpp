#include "backoffice/ui/catalogue/article_editor.h"

#include "backoffice/catalogue/article_batches.h"
#include "backoffice/ui/catalogue/vat_combo.h"
#include "core/amounts.h"
#include "core/records/articles.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"
#include "widgets/office/form_card.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace morvel {
namespace {

constexpr int nameLength = 50;
constexpr int pluLength = 20;
constexpr int padding = 8;
constexpr int fingerHeight = 42;
constexpr int leastPluWidth = 125;

} // namespace

ArticleEditor::ArticleEditor(const QColor& plainColour, QWidget* keys, QWidget* parent)
    : Card(parent), imgEANgenerieren(new TouchButton("imgEANgenerieren", {}, "refresh")), plainColour(plainColour),
      lblState(makeLabel("lblArticleState")), txtArtName(makeEntryBox("txtArtName", nameLength)),
      txtPLU(makeEntryBox("txtPLU", pluLength)), txtPrice(makeNumberBox("txtPrice")),
      txtPreisHH(makeNumberBox("txtPreisHH")), cmbTax(new VatCombo("cmbTax")), cmbTax2(new VatCombo("cmbTax2")),
      txtBestand(makeNumberBox("txtBestand")), cmdProdColor(new TouchButton("cmdProdColor", "Farbe", "colour")),
      chbBeilage(named<QCheckBox>("chbBeilage", " Beilage"))
{
    setObjectName("frameArtikel");
    arrange(keys);
    imgEANgenerieren->setToolTip("PLU-Nummer generieren");
    cmdProdColor->setFace(plainColour);
    cmdProdColor->setFocusPolicy(Qt::TabFocus);

    for (QLineEdit* box : findChildren<QLineEdit*>())
        connect(box, &QLineEdit::returnPressed, this, &ArticleEditor::submitted);
    connect(cmdProdColor, &TouchButton::clicked, this, [this] {
        if (const std::optional<QColor> colour = ChooseColorDialog(this, cmdProdColor->face()))
            cmdProdColor->setFace(*colour);
    });
}

void ArticleEditor::arrange(QWidget* keys)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(padding, padding - 2, padding, padding);
    grid->setHorizontalSpacing(padding);
    grid->setVerticalSpacing(2);
    // Fields are added in the order in which the keyboard visits them.
    const auto add = [&](const QString& label, QWidget* field, int line, int column, int span = 1) {
        grid->addWidget(makeLabel("lbl" + field->objectName(), label), 2 * line, column);
        grid->addWidget(field, 2 * line + 1, column, 1, span);
    };
    add("Artikel:", txtArtName, 0, 0, 3);
    grid->addWidget(lblState, 0, 1, 1, 2, Qt::AlignRight);
    add("PLU:", txtPLU, 0, 3);
    grid->addWidget(imgEANgenerieren, 1, 4);
    add("Preis:", txtPrice, 0, 5);
    add("MwSt. außer Haus:", cmbTax, 1, 0);
    add("MwSt. im Haus:", cmbTax2, 1, 1);
    add("Bestand:", txtBestand, 1, 2);
    auto* extras = new QHBoxLayout;
    grid->addLayout(extras, 3, 3, 1, 2);
    extras->setSpacing(padding);
    extras->addWidget(cmdProdColor);
    extras->addWidget(chbBeilage);
    add("Happy-Hour:", txtPreisHH, 1, 5);
    setTabOrder(txtPrice, txtPreisHH);
    grid->setRowMinimumHeight(4, padding / 2);
    grid->addWidget(keys, 5, 0, 1, 6);

    for (const int column : {0, 1, 2, 3, 5})
        grid->setColumnStretch(column, 1);
    for (QLineEdit* box : {txtPrice, txtPreisHH, txtBestand})
        box->setMaximumWidth(QWIDGETSIZE_MAX);
    txtPLU->setMinimumWidth(leastPluWidth);
    // Finger-high, and as tall as the boxes beside them once a wide screen makes those taller.
    imgEANgenerieren->setFixedWidth(fingerHeight);
    for (TouchButton* key : {imgEANgenerieren, cmdProdColor})
        key->setSizePolicy(key->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QFont bold;
    bold.setBold(true);
    lblState->setFont(bold);
}

void ArticleEditor::setRates(const std::vector<VatRate>& rates)
{
    cmbTax->setTax(rates);
    cmbTax2->setTax(rates);
}

void ArticleEditor::showArticle(const Article& article, const std::vector<VatRate>& rates)
{
    clearTexts();
    showStored(txtArtName, article.name, nameLength);
    txtArtName->setCursorPosition(0);
    showStored(txtPLU, article.plu, pluLength);
    txtPrice->setText(formatAmount(article.price));
    txtPreisHH->setText(formatAmount(article.happyHourPrice));
    showStock(article.stock);
    showVat({article.takeAwayVat, article.eatInVat}, rates);
    cmdProdColor->setFace(article.color ? colourFromNumber(*article.color) : plainColour);
    chbBeilage->setChecked(article.asksForSideDish);
}

void ArticleEditor::showNew(const QString& plu, const std::vector<VatRate>& rates)
{
    clearEntry();
    setRates(rates);
    showStored(txtPLU, plu, pluLength);
    txtBestand->setText("1");
    focusName();
}

void ArticleEditor::clearEntry()
{
    clearTexts();
    txtArtName->setMaxLength(nameLength);
    txtPLU->setMaxLength(pluLength);
    chbBeilage->setChecked(false);
    cmdProdColor->setFace(plainColour);
}

void ArticleEditor::clearTexts()
{
    for (QLineEdit* box : {txtArtName, txtPLU, txtPrice, txtPreisHH}) {
        box->clear();
        clearMark(box);
    }
}

void ArticleEditor::setPlu(const QString& plu)
{
    clearMark(txtPLU);
    showStored(txtPLU, plu, pluLength);
}

void ArticleEditor::showStock(double stock)
{
    txtBestand->setText(formatNumber(stock));
}

bool ArticleEditor::isStockEntered() const
{
    return txtBestand->isModified();
}

void ArticleEditor::focusName()
{
    txtArtName->setFocus();
}

void ArticleEditor::showVat(const VatChange& vat, const std::vector<VatRate>& rates)
{
    if (vat.takeAway)
        cmbTax->setTax(rates, vat.takeAway);
    if (vat.eatIn)
        cmbTax2->setTax(rates, vat.eatIn);
}

void ArticleEditor::setAdding(bool adding)
{
    lblState->setText(adding ? "neuer Artikel" : "Artikel ändern");
}

ArticleInput ArticleEditor::input() const
{
    return {.name = txtArtName->text(),
            .plu = txtPLU->text(),
            .price = txtPrice->text(),
            .happyHourPrice = txtPreisHH->text(),
            .stock = txtBestand->text(),
            .takeAwayVat = cmbTax->vat(),
            .eatInVat = cmbTax2->vat(),
            .color = int(colourNumber(cmdProdColor->face())),
            .asksForSideDish = chbBeilage->isChecked()};
}

void ArticleEditor::mark(const ArticleProblems& problems)
{
    for (const ArticleProblem problem : problems) {
        switch (problem) {
        case ArticleProblem::NameMissing: markMissing(txtArtName, "Geben Sie den Namen des Artikels ein."); break;
        case ArticleProblem::PluMissing: markMissing(txtPLU, "Geben Sie die PLU des Artikels ein."); break;
        case ArticleProblem::PluTaken: markMissing(txtPLU, "Diese PLU hat schon ein anderer Artikel."); break;
        case ArticleProblem::PriceWrong: markWrong(txtPrice, "Geben Sie einen Preis ein, etwa 4,50."); break;
        case ArticleProblem::HappyHourPriceWrong: markWrong(txtPreisHH, "Geben Sie einen Preis ein, etwa 4,50."); break;
        case ArticleProblem::NoCategory: break;
        }
    }
}

} // namespace morvel

#include "backoffice/ui/catalogue/transfer_bar.h"

#include "widgets/controls.h"
#include "widgets/keys/touch_button.h"
#include "widgets/lists/combos.h"
#include "widgets/look/marks.h"

#include <QBoxLayout>
#include <QComboBox>

namespace morvel {
namespace {

constexpr int gap = 6;
constexpr int barHeight = 42;
constexpr int leastTargetWidth = 190;
constexpr int mostTargetWidth = 260;
constexpr int leastShortKeyWidth = 74;
constexpr int leastKeyWidth = 100;

} // namespace

TransferBar::TransferBar(QWidget* parent)
    : QWidget(parent), cmdInsertNewArtikel(new TouchButton("cmdInsertNewArtikel", "Kopie  speichern")),
      cmdInsertNewArtikelCat(new TouchButton("cmdInsertNewArtikelCat", "kopieren in Warengruppe")),
      imgVerschWG(new TouchButton("imgVerschWG", "verschieben in Warengrupppe")),
      cmdSave(new TouchButton("cmdSave", "speichern", "save", KeyRole::Primary)), ComboWG(named<QComboBox>("ComboWG"))
{
    setObjectName("Frame1");
    setFixedHeight(barHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(gap);
    row->addWidget(cmdInsertNewArtikel);
    row->addWidget(ComboWG);
    row->addWidget(cmdInsertNewArtikelCat);
    row->addWidget(imgVerschWG);
    row->addStretch();
    row->addWidget(cmdSave);

    ComboWG->setMinimumWidth(leastTargetWidth);
    ComboWG->setMaximumWidth(mostTargetWidth);
    ComboWG->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (TouchButton* key : {cmdInsertNewArtikel, cmdInsertNewArtikelCat, imgVerschWG, cmdSave}) {
        key->setFocusPolicy(Qt::TabFocus);
        key->setMinimumWidth(key == cmdInsertNewArtikel ? leastShortKeyWidth : leastKeyWidth);
    }
    connect(ComboWG, &QComboBox::activated, this, [this] { clearMark(ComboWG); });
    offerTransfers(false);
}

void TransferBar::setTargets(const std::vector<Category>& categories, const QString& firstEntry)
{
    fillCombo(ComboWG, comboEntries(categories, &Category::id, &Category::name), firstEntry);
}

std::optional<Category> TransferBar::requireTarget()
{
    if (const Id id = currentId(ComboWG); id != 0)
        return Category{.id = id, .name = ComboWG->currentText()};
    markMissing(ComboWG, "Wählen Sie die Warengruppe aus.");
    return std::nullopt;
}

void TransferBar::offerTransfers(bool on)
{
    for (QWidget* control : QWidgetList{cmdInsertNewArtikel, ComboWG, cmdInsertNewArtikelCat, imgVerschWG})
        control->setVisible(on);
}

} // namespace morvel

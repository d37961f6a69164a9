#include "closing/ui/cash_count_window.h"

#include "widgets/controls.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/input/keypad.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace morvel {
namespace {

constexpr QColor selectedBox = colourFromNumber(65535);
constexpr std::size_t noteCount = 7;
constexpr int rowsPerGroup = 8;
constexpr QSize windowSize(784, 560);
constexpr QSize largestSize(940, 680);

struct ControlNames {
    const char* box;
    const char* label;
};

/// In the order of `denominations`.
constexpr std::array<ControlNames, denominations.size()> controlNames = {{{"txt500", "Label4"},
                                                                          {"txt200", "Label5"},
                                                                          {"txt100", "Label6"},
                                                                          {"txt50", "Label7"},
                                                                          {"txt20", "Label8"},
                                                                          {"txt10", "Label9"},
                                                                          {"txt5", "Label10"},
                                                                          {"txt2", "Label11"},
                                                                          {"txt1", "Label12"},
                                                                          {"txt050", "Label18"},
                                                                          {"txt020", "Label17"},
                                                                          {"txt010", "Label16"},
                                                                          {"txt005", "Label19"},
                                                                          {"txt002", "Label22"},
                                                                          {"txt001", "Label21"}}};

QLineEdit* makeCountBox(const QString& name)
{
    auto* box = named<QLineEdit>(name, "0");
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

} // namespace

CashCountWindow::CashCountWindow(Database& db, QWidget* host)
    : Overlay("frmZaehlprotokoll", host), db(db), lblBestand(makeLabel("lblBestand", "Kassenbestand:")),
      txtKIst(makeCountBox("txtKIst"))
{
    setTitle("Zählprotokoll");
    setCardSize(windowSize);
    card()->setMaximumSize(largestSize);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(12);
    columns->addWidget(makeGroup(" Noten (EUR) ", 0, noteCount), 3);
    columns->addWidget(makeGroup(" Münzen (EUR) ", noteCount, denominations.size()), 3);
    columns->addLayout(makeSide(), 5);
    body()->addLayout(columns);
}

QGroupBox* CashCountWindow::makeGroup(const QString& title, std::size_t first, std::size_t end)
{
    auto* group = new QGroupBox(title);
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(0, 1);
    for (int row = 0; row < rowsPerGroup; ++row)
        grid->setRowStretch(row, 1);
    for (std::size_t index = first; index < end; ++index) {
        QLineEdit* box = boxes.emplace_back(makeCountBox(controlNames[index].box));
        QLabel* label =
            labels.emplace_back(makeLabel(controlNames[index].label, formatCents(denominations[index].value)));
        box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setFontSize(box, 14);
        setFontSize(label, 14, QFont::DemiBold);
        box->installEventFilter(this);
        label->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, &CashCountWindow::CalcZaehlSumme);
        const int row = int(index - first);
        grid->addWidget(box, row, 0);
        grid->addWidget(new QLabel("×"), row, 1);
        grid->addWidget(label, row, 2);
    }
    return group;
}

QLayout* CashCountWindow::makeSide()
{
    using enum KeypadKey::Kind;
    auto* keypad = new Keypad(digitRows("cmd", {{{"cmd0", "0", Text, 2}, {"cmd00", "00"}},
                                                {{"cmdClear", "C", Clear}, {"cmdBack", "<<", Backspace, 2}}}));
    connect(keypad, &Keypad::typed, this, &CashCountWindow::ZaehlTaste);
    connect(keypad, &Keypad::erased, this, &CashCountWindow::erase);
    connect(keypad, &Keypad::cleared, this, [this] { boxes[intZaehlFeld]->setText("0"); });

    txtKIst->setReadOnly(true);
    txtKIst->setFocusPolicy(Qt::NoFocus);
    setFontSize(txtKIst, 18, QFont::Bold);
    setFontSize(lblBestand, 12);
    auto* total = new QHBoxLayout;
    total->addWidget(makeHeading("Label1", "Gesamt:"));
    total->addWidget(txtKIst, 1);

    auto* cmdClose = new TouchButton("cmdClose", "abbrechen", "close");
    auto* cmdOK = new TouchButton("cmdOK", "speichern", "save", KeyRole::Confirm);
    connect(cmdClose, &TouchButton::clicked, this, &Overlay::cancel);
    connect(cmdOK, &TouchButton::clicked, this, &CashCountWindow::save);
    auto* keys = new QHBoxLayout;
    keys->addWidget(cmdClose, 1);
    keys->addWidget(cmdOK, 1);

    auto* side = new QVBoxLayout;
    side->addWidget(lblBestand);
    side->addLayout(total);
    side->addWidget(keypad, 1);
    side->addLayout(keys);
    return side;
}

void CashCountWindow::start(const QString& targetCash)
{
    discardPendingCashCount(db);
    lblBestand->setText("Kassenbestand: " + targetCash);
    for (QLineEdit* box : boxes)
        box->setText("0");
    open();
    select(0);
}

bool CashCountWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
        for (std::size_t index = 0; index < boxes.size(); ++index) {
            if (watched == boxes[index] || watched == labels[index])
                select(index);
        }
    }
    return Overlay::eventFilter(watched, event);
}

void CashCountWindow::select(std::size_t index)
{
    LeaveZaehlFeld();
    intZaehlFeld = index;
    QLineEdit* box = boxes[index];
    if (box->text() == u"0")
        box->clear();
    setColours(box, selectedBox, colours::black);
    box->setFocus();
}

void CashCountWindow::LeaveZaehlFeld()
{
    QLineEdit* box = boxes[intZaehlFeld];
    box->setPalette({});
    if (box->text().isEmpty())
        box->setText("0");
}

void CashCountWindow::ZaehlTaste(const QString& key)
{
    QLineEdit* box = boxes[intZaehlFeld];
    box->setText(box->text().trimmed() == u"0" ? key : box->text() + key);
}

void CashCountWindow::erase()
{
    QLineEdit* box = boxes[intZaehlFeld];
    box->setText(box->text().size() >= 2 ? box->text().chopped(1) : "0");
}

CashCount CashCountWindow::entered() const
{
    CashCount count;
    for (std::size_t index = 0; index < boxes.size(); ++index)
        count.pieces[index] = parsePieces(boxes[index]->text()).value_or(0);
    return count;
}

void CashCountWindow::CalcZaehlSumme()
{
    txtKIst->setText(formatCents(entered().total()));
}

void CashCountWindow::save()
{
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        if (!parsePieces(boxes[index]->text())) {
            select(index);
            return boxes[index]->selectAll();
        }
    }
    if (runAction(this, [&] { savePendingCashCount(db, entered()); }))
        dismiss();
}

} // namespace morvel

#include "register/order_entry/ui/title_strip.h"

#include "core/plain_text.h"
#include "core/version.h"
#include "widgets/controls.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"
#include "widgets/look/fitted_text.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

namespace morvel {
namespace {

constexpr int titleMargin = 6;

/// A label whose text shrinks and wraps when the strip has too little room for it.
class FittedLabel : public QLabel {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        fitted.fit(text(), font(), size() - QSize(0, 2 * titleMargin));
        fitted.paint(painter, rect(), alignment());
    }

private:
    FittedText fitted;
};

/// Puts the kind's name and its count on a parking key; taps go through them to the key.
QLabel* dressParkingKey(TouchButton* key, const QString& labelName, const QString& caption, const QString& countName)
{
    key->setFace(colours::highlight);
    key->setFixedSize(caption.size() > 6 ? 128 : 98, 42);
    key->hide();
    QLabel* name = makeLabel(labelName, caption);
    QLabel* count = makeLabel(countName);
    setFontSize(count, 15, QFont::Bold);
    auto* row = new QHBoxLayout(key);
    row->setContentsMargins(10, 0, 10, 0);
    row->setSpacing(0);
    for (QLabel* label : {name, count}) {
        label->setForegroundRole(QPalette::WindowText); // or it would take the scheme's colour for keys
        setTextColour(label, colours::black);
        row->addWidget(label, label == name ? 1 : 0);
    }
    return count;
}

QWidget* makeLogo()
{
    auto* logo = named<QWidget>("imgLogo");
    QLabel* name = makeLabel({}, programName);
    setFontSize(name, 12, QFont::Bold);
    auto* row = new QHBoxLayout(logo);
    row->setContentsMargins(18, 0, 0, 0);
    row->addWidget(new IconLabel("logo", 28, colours::highlight));
    row->addWidget(name);
    return logo;
}

} // namespace

TitleStrip::TitleStrip(QWidget* parent)
    : QWidget(parent), btnParkingTheke(new TouchButton("btnParkingTheke")),
      btnParkingAHaus(new TouchButton("btnParkingAHaus")), lblTisch(named<FittedLabel>("lblTisch")),
      lblBonNr(makeLabel("lblBonNr", "Nr.")), lblBonTempID(makeLabel("lblBonTempID")),
      lblBediener(makeLabel("lblBediener")), lblTraining(makeLabel("lblTraining", "TRAINING")), imgLogo(makeLogo())
{
    setFontSize(lblTraining, 12, QFont::Bold);
    lblTraining->setAutoFillBackground(true);
    setColours(lblTraining, colours::warning, colours::black);
    lblTraining->setContentsMargins(10, 4, 10, 4);
    lblTraining->hide();
    setColours(this, colours::chrome, colours::white);
    setFontSize(lblTisch, 18, QFont::Bold);
    lblTisch->setTextFormat(Qt::PlainText);
    lblTisch->setMinimumWidth(1); // a long name must not push the keys out of the strip
    for (QLabel* label : {lblBonNr, lblBonTempID})
        setTextColour(label, blend(colours::chrome, colours::white, 0.55));
    setFontSize(lblBediener, 12);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 16, 0);
    row->setSpacing(8);
    row->addWidget(lblTisch);
    row->addSpacing(8);
    row->addWidget(lblBonNr);
    row->addWidget(lblBonTempID);
    row->addStretch(1);
    row->addWidget(lblTraining, 0, Qt::AlignVCenter);
    row->addWidget(btnParkingTheke);
    row->addWidget(btnParkingAHaus);
    row->addSpacing(8);
    row->addWidget(new IconLabel("user", 20));
    row->addWidget(lblBediener);
    row->addWidget(imgLogo);
    lblVParkingTheke = dressParkingKey(btnParkingTheke, "lblParkingTheke", "Theke", "lblVParkingTheke");
    lblVParkingAHaus = dressParkingKey(btnParkingAHaus, "lblParkingausserHaus", "außer Haus", "lblVParkingAHaus");
}

void TitleStrip::setCaption(const QString& caption)
{
    QStringList lines;
    for (const QString& line : caption.split('\n')) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    lblTisch->setText(lines.join(" · "));
}

void TitleStrip::setOrderNumber(qint64 number)
{
    lblBonNr->setVisible(number != 0);
    lblBonTempID->setText(number == 0 ? QString() : QString::number(number));
}

void TitleStrip::setOperator(const QString& text)
{
    lblBediener->setText(oneLine(text));
}

void TitleStrip::setTraining(bool training)
{
    lblTraining->setVisible(training);
}

void TitleStrip::setLogoShown(bool shown)
{
    imgLogo->setVisible(shown);
}

void TitleStrip::setParkedCounts(int counter, int takeAway)
{
    lblVParkingTheke->setNum(counter);
    lblVParkingAHaus->setNum(takeAway);
    btnParkingTheke->setVisible(counter > 0);
    btnParkingAHaus->setVisible(takeAway > 0);
}

} // namespace morvel

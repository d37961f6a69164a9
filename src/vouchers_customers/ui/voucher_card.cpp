#include "vouchers_customers/ui/voucher_card.h"

#include "core/dates.h"
#include "core/money_text.h"
#include "vouchers_customers/ui/voucher_texts.h"
#include "vouchers_customers/voucher_lookup.h"
#include "widgets/look/colours.h"

#include <QBoxLayout>
#include <QLabel>

namespace morvel {
namespace {

constexpr int valueFontSize = 20;
constexpr int errorFontSize = 14;
constexpr int padding = 12;

QString statusLineOf(const Voucher& voucher)
{
    switch (voucher.status) {
    case VoucherStatus::Open: return "Status: offen";
    case VoucherStatus::Redeemed: return "eingelöst " + formatDate(voucher.redeemed.date());
    case VoucherStatus::Cancelled: return "Status: storniert";
    case VoucherStatus::Expired: return "Status: abgelaufen";
    case VoucherStatus::RemainderPending: return "Status: Restgutschein, Rechnung noch offen";
    }
    return {};
}

} // namespace

VoucherCard::VoucherCard(QWidget* parent)
    : Card(parent), lblPreis(makeLabel("lblPreis")), lblStatus(makeLabel("lblStatus")), lblGSNr(makeLabel("lblGSNr")),
      lblCode(makeLabel("lblCode")), lblValidate2(makeLabel("lblValidate2")), lblEdatum(makeLabel("lblEdatum")),
      lblError(makeLabel("lblError"))
{
    setObjectName("FrameDetails");
    setFontSize(lblPreis, valueFontSize, QFont::Bold);
    setFontSize(lblError, errorFontSize, QFont::Bold);
    setColours(lblError, colours::wrongValue, colours::black);
    lblError->setMargin(padding);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    for (QLabel* label : {lblError, lblPreis, lblStatus, lblGSNr, lblCode, lblValidate2, lblEdatum})
        column->addWidget(label);
}

void VoucherCard::showLookup(const VoucherLookup& lookup, const Settings& settings)
{
    showAll([&] { showResult(lookup, settings); });
}

void VoucherCard::showDetails(const Voucher& voucher, const Settings& settings)
{
    showAll([&] {
        showOpen(voucher, settings);
        lblStatus->setText(statusLineOf(voucher));
    });
}

void VoucherCard::showAll(const std::function<void()>& fill)
{
    const QList<QLabel*> labels = findChildren<QLabel*>();
    for (QLabel* label : labels)
        label->clear();
    fill();
    for (QLabel* label : labels)
        label->setVisible(!label->text().isEmpty());
    show();
}

void VoucherCard::showResult(const VoucherLookup& lookup, const Settings& settings)
{
    if (!lookup.status)
        return showRefusal({}, "Gutschein nicht gefunden!");
    const QString redeemed = formatDate(lookup.voucher.redeemed.date());
    const QString lastDay = formatDate(lookup.voucher.validUntil.date());
    switch (*lookup.status) {
    case VoucherStatus::Open: return showOpen(lookup.voucher, settings);
    case VoucherStatus::Redeemed:
        return showRefusal("eingelöst " + redeemed, "Gutschein ist schon am " + redeemed + " eingelöst!");
    case VoucherStatus::Cancelled: return showRefusal("Status: storniert", "Gutschein ist storniert!");
    case VoucherStatus::Expired:
        return showRefusal("Status: abgelaufen", "Gutschein ist schon von " + lastDay + " abgelaufen!");
    case VoucherStatus::RemainderPending: return showRefusal("eingelöst ", "Gutschein ist bereits gebucht!");
    }
}

void VoucherCard::showOpen(const Voucher& voucher, const Settings& settings)
{
    const QString validity = validityText(formatDate(voucher.validFrom.date()), formatDate(voucher.validUntil.date()));
    lblPreis->setText("Preis: " + moneyText(settings, voucher.value));
    lblStatus->setText("Status: offen");
    lblGSNr->setText("Nummer: " + voucher.number);
    lblCode->setText(voucher.code);
    lblValidate2->setText("Gültigkeit: " + (validity.isEmpty() ? unlimitedValidity : validity));
    lblEdatum->setText("Erstellt: " + formatDateTime(voucher.created));
}

void VoucherCard::showRefusal(const QString& status, const QString& error)
{
    lblStatus->setText(status);
    lblError->setText(error);
}

} // namespace morvel

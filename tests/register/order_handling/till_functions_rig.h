#pragma once

#include "core/records/articles.h"
#include "core/records/bills.h"
#include "core/records/vouchers.h"
#include "register/order_handling/ui/till_functions.h"
#include "support/fiscal/journal_check.h"
#include "support/register/order_screen_rig.h"

namespace morvel {

/// The order screen with its voids and cash functions. Every test leaves a sound journal.
class TillFunctionsRig : public OrderScreenRig {
public:
    explicit TillFunctionsRig(Engine engine = Engine::Sqlite) : OrderScreenRig(engine)
    {
        new TillFunctions(reg, *screen);
    }
    ~TillFunctionsRig() override { expectSoundJournal(db); }

    /// The catalogue's soup of 5,90, not stored yet.
    OrderLine soup(double quantity)
    {
        const Article article = findArticleByPlu(db, "101").value();
        OrderLine line = articleLine(article.name, quantity, article.price, article.eatInVat);
        line.plu = article.plu;
        line.articleNumber = article.number;
        return line;
    }

    /// A voucher as it is once `spent` of it is on an order.
    Voucher redeemedVoucher(double value, double spent)
    {
        Voucher voucher = sellVoucher(value);
        voucher.status = spent < value ? VoucherStatus::RemainderPending : VoucherStatus::Redeemed;
        voucher.value = spent < value ? value - spent : value;
        updateVoucher(db, voucher);
        return voucher;
    }

    void expectOpenVoucher(Id id, double value)
    {
        const Voucher voucher = findVoucher(db, id).value();
        EXPECT_EQ(voucher.status, VoucherStatus::Open);
        EXPECT_EQ(voucher.value, value);
        EXPECT_EQ(voucher.fullValue, value);
    }

    void givePassword(const QString& password)
    {
        type(screen, "txtAdminPass", password);
        click(screen, "cmdAdminAbmelden");
    }

    /// Confirms the open void panel, and answers the question whether to print.
    void confirmVoid(const QString& print)
    {
        choose(screen, "ComboGround", "Reklamation");
        dialogs.answer(print);
        click(screen, "cmdConformArtStorno");
        expectSoundJournal(db);
    }

    /// Taps the menu's function key, then a key of the function panel.
    void openFunction(const QString& key)
    {
        click(screen, "btnPic5");
        click(screen, key);
    }

    bool lastPrintHas(const QString& text) const { return spooler.last().lines().join(u'\n').contains(text); }
};

} // namespace morvel

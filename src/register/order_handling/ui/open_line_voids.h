#pragma once

#include <QObject>

#include <functional>

namespace morvel {

class OrderScreen;
class VoidReasonPrompt;
struct CancellationSlip;
struct OrderLine;
struct OrderRow;
struct Register;
struct VoidReason;

/// Answers the order view's delete key, and its minus key on a line that was sent.
class OpenLineVoids : public QObject {
    Q_OBJECT

public:
    OpenLineVoids(Register& reg, OrderScreen& screen, VoidReasonPrompt& reasonPrompt);

private:
    using SentVoid = CancellationSlip (*)(Register&, const OrderLine&, const VoidReason&);

    void requestDelete(const OrderRow& row);
    void deleteRow(const OrderRow& row);
    void returnVoucher(const OrderLine& line);
    void voidWithReason(const OrderLine& line, SentVoid perform);
    bool change(const std::function<void()>& operation);

    Register& reg;
    OrderScreen& screen;
    VoidReasonPrompt& reasonPrompt;
};

} // namespace morvel

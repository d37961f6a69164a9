#pragma once

#include "widgets/dialogs/overlay.h"

#include <functional>

class QComboBox;

namespace morvel {

class Database;
struct VoidReason;

/// `pbStornoGR`: asks why something that was sent or paid is voided. The choice stays from one void to the next.
class VoidReasonPrompt : public Overlay {
    Q_OBJECT

public:
    enum class Subject { Line, Bill };
    using Void = std::function<void(const VoidReason&)>;

    explicit VoidReasonPrompt(QWidget* screen);

    /// Reads the reasons anew, with none chosen.
    void load(Database& db);
    /// Runs the void, guarded, once it is confirmed with a reason.
    void askFor(Subject subject, const Void& perform);

private:
    void confirm();

    Void waitingVoid;
    QLabel* lblStornoText;
    QComboBox* ComboGround;
    TouchButton* cmdConformArtStorno;
};

} // namespace morvel

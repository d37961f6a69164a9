#pragma once

#include <QString>

namespace morvel {

/// What became of a document. Printing shows no message and throws nothing, so this is all that a caller learns.
struct PrintResult {
    enum class Status {
        Taken,     ///< it is in the spooler
        NoPrinter, ///< by the settings it is not printed
        Refused,   ///< it has a printer, yet no paper will come
    };

    Status status = Status::NoPrinter;
    QString printer;

    bool taken() const { return status == Status::Taken; }
    bool refused() const { return status == Status::Refused; }
};

/// Which settings give the printer roles of a document and of its copies.
enum class Route { Receipt, Kitchen, Counter, Report };

/// Whether a document opens the cash drawer, where its printer role has one.
enum class Drawer { StaysShut, Opens };

/// Whether the copies that the settings ask for follow the document.
enum class Copies {
    None,
    AsConfigured,
    UnlessRefused, ///< for a document that is sent again after a refusal, and would then repeat its copies
};

} // namespace morvel

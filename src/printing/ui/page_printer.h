#pragma once

#include "widgets/lists/list_print.h"

#include <QString>

#include <memory>

class QPrinter;
class QWidget;

namespace morvel {

/// The ordinary printer for the back office's lists. It is the default printer until the print dialog points it at
/// another, and that choice holds until the program ends.
class PagePrinter : public ListPrinter {
public:
    PagePrinter();
    ~PagePrinter() override;

    void printList(QWidget* screen, const TouchList& list, const ListPrint& print) override;

    /// True when the user has confirmed a printer and its settings.
    bool ShowPrinterDialog(QWidget* owner);

    /// The system's default printer, unless a TemporaryDefaultPrinter has named another.
    QString defaultPrinter() const;

    /// Made at first use, since that asks the print system, which may be slow.
    QPrinter& device();

private:
    friend class TemporaryDefaultPrinter;
    void setDefaultPrinter(const QString& name);

    std::unique_ptr<QPrinter> printer;
    QString ownDefault;
    bool wasChosen = false;
};

/// Changes the default printer for as long as it lives. Only this program sees the change, so even a crash leaves the
/// system's setting as it was.
class TemporaryDefaultPrinter {
public:
    explicit TemporaryDefaultPrinter(PagePrinter& pagePrinter);
    TemporaryDefaultPrinter(const TemporaryDefaultPrinter&) = delete;
    TemporaryDefaultPrinter& operator=(const TemporaryDefaultPrinter&) = delete;
    ~TemporaryDefaultPrinter();

    /// True when the printer is the default afterwards; false for one that is not installed.
    bool SetPrinterAsDefault(const QString& name);

private:
    PagePrinter& pagePrinter;
    QString formerDefault;
};

} // namespace morvel

#pragma once

#include "widgets/office/report_screen.h"

class QComboBox;

namespace morvel {

class Devices;
class PagePrinter;
class ReportView;
struct OperatorReportFlavour;

/// `of_frmBedienerbericht`: the operator report of a period or of a stored closing, in its two lists, each printed on
/// the receipt printer and, where a page printer is set up, on paper.
class OperatorReportScreen : public ReportScreen {
    Q_OBJECT

public:
    OperatorReportScreen(const Services& services, Devices& devices, PagePrinter& pagePrinter, QWidget* parent);

    /// `pbUserStatistik` of the register office: a closing keeps the operator chosen, dates picked wait for the
    /// search, and the page prints are always offered.
    static OperatorReportScreen* forRegisterOffice(const Services& services, Devices& devices, PagePrinter& pagePrinter,
                                                   QWidget* parent);

protected:
    void load() override;
    void fill(const Period& period) override;
    /// A closing chosen sets the period.
    bool periodFieldsApply() const override;

private:
    OperatorReportScreen(const Services& services, Devices& devices, PagePrinter& pagePrinter, QWidget* parent,
                         const OperatorReportFlavour& flavour);

    void printOnPage(const ReportView* list, const QString& title);

    const OperatorReportFlavour& flavour;
    Devices& devices;
    PagePrinter& pagePrinter;
    QComboBox* ComboBediener2;
    QComboBox* ComboZAbschlag2;
    ReportView* lvUserStat1;
    ReportView* lvUserStat2;
    TouchButton* ImageUserStatPrint12;
    TouchButton* ImageUserStatPrint22;
};

} // namespace morvel

#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

namespace morvel {

class TouchList;

/// How a list goes on an A4 page: the texts and order shown, under a title, with a footer below.
struct ListPrint {
    std::function<QString()> title = {}; ///< read when the key is tapped; none for a list without one
    int leftMargin = 1400;               ///< twips
    std::vector<int> leftOut = {};       ///< columns that stay off the paper, such as a hidden key
    /// Read when the key is tapped, after the dialog; none for no footer.
    std::function<QString()> footer = {};
    const TouchList* totals = nullptr; ///< its first row is printed under the list, after an empty one
    bool emptyPrints = true;           ///< false: an empty list prints nothing and asks for no printer
    bool asks = true;                  ///< false: on the printer chosen last, without the dialog
    /// For a list that holds only some of its rows: hands the texts of each of its rows over, as the list shows them
    /// once scrolled through, anew each time it is called. None: the rows that the list holds.
    std::function<void(const std::function<void(const QStringList&)>&)> allRows = {};
};

/// What prints lists on A4 pages. The printing layer gives it to the screens, which lie below it.
class ListPrinter {
public:
    virtual ~ListPrinter() = default;

    /// Asks for the printer where the print asks, and prints the list. Throws when the printer fails.
    virtual void printList(QWidget* screen, const TouchList& list, const ListPrint& print) = 0;
};

} // namespace morvel

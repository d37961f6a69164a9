#pragma once

#include "core/records/staff.h"

#include <QString>

#include <functional>
#include <optional>
#include <type_traits>

class QWidget;

namespace morvel {

class OfficeScreen;
struct Services;

/// The menus of the back office that open screens, in their order. One without shown entries is not shown, one
/// whose entries are all refused is disabled. The register office's column of keys is one more, without a title.
enum class OfficeMenu { Articles, Customers, Reports, ImportExport, Settings, RegisterOffice };

/// The numbers of the back office's child screens. Each gets its number when its screen is built.
enum class OfficeFormID {
    None = 0,
    Articles = 1,
    Ingredients = 5,
    SideDishes = 7,
    HappyHour = 10,
    ClosingJournal = 28,
    Staff = 35,
    VoidReasons = 41,
    PaymentMethods = 49,
    DSFinVK = 50,
    // Vouchers and customers
    CustomerList = 33,
    NewCustomer = 34,
    VoucherTemplates = 43,
    VoucherManagement = 44,
    VoucherJournal = 45,
    VoucherImport = 47,
    // The reports
    Start = 32,
    OperatorReport = 13,
    MonthReport = 29,
    CashJournal = 14,
    ArticleReport = 22,
    SalesStatistics = 15,
    VoidReport = 42,
    TableReport = 31,
    LevelReport = 37,
    ProgrammingProtocol = 46,
    Stock = 36,
    VoidMonitoring = 39,
    // Settings
    ProgramSettings = 19,
    FunctionSettings = 20,
    CompanyData = 21,
    SpecialCharacters = 25,
    RegisterRole = 38,
    // Devices and receipts
    Hardware = 8,
    ReceiptSettings = 26,
    // Article files and the takeover
    ArticleExport = 3,
    ArticleImport = 6,
    DatabaseImport = 24,
    // Tables
    TableGrid = 9,
    FloorPlans = 30,
};

/// The right that opens an entry: by default its menu's; `Right::…` names one, `std::nullopt` lets everyone in.
class EntryRight {
public:
    constexpr EntryRight() = default;
    constexpr EntryRight(Right right) : own(true), right(right) {}
    constexpr EntryRight(std::nullopt_t) : own(true) {}

    /// The right that applies, given the menu's.
    constexpr std::optional<Right> within(std::optional<Right> ofMenu) const
    {
        if (own)
            return right;
        // Not a copy of an unset value, which the optimiser would take for a read of it.
        return ofMenu ? std::optional(*ofMenu) : std::nullopt;
    }

private:
    bool own = false;
    std::optional<Right> right;
};

/// Opens the entry's screen; a guard calls it when its dialog says so.
using OpenScreen = std::function<void()>;

/// Whether the screen's class says that it writes the live register's files: `config.ini` or a file of `data/`.
template <class Screen>
constexpr bool writesLiveFilesOf = requires
{
    requires Screen::writesLiveFiles;
};

/// Makes an entry's screen, each time the entry is chosen.
struct ScreenMaker {
    template <class Make>
    requires std::is_invocable_r_v<OfficeScreen*, Make, QWidget*> ScreenMaker(Make make, bool writesLiveFiles = false)
        : make(std::move(make)), writesLiveFiles(writesLiveFiles)
    {
    }

    /// `Screen(needs..., parent)`; `needs` must outlive the office.
    template <class Screen, class... Needs>
    static ScreenMaker of(Needs&... needs)
    {
        return {[&needs...](QWidget* parent) -> OfficeScreen* { return new Screen(needs..., parent); },
                writesLiveFilesOf<Screen>};
    }

    OfficeScreen* operator()(QWidget* parent) const { return make(parent); }

    std::function<OfficeScreen*(QWidget* parent)> make;
    /// In training the office gives every screen settings and data files that refuse to be written; one that writes
    /// them opens with its save keys disabled and a line that says why, as the training database is a copy but these
    /// files are not.
    bool writesLiveFiles;
};

/// A menu entry and the screen that it opens. The first five fields are given; the others have defaults and are set
/// by the chained calls below, so that an entry stays one line: `OfficeEntry{…}.needing(Right::Vouchers)`.
struct OfficeEntry {
    OfficeMenu menu;
    QString name; ///< of the menu entry
    QString caption;
    OfficeFormID number;
    ScreenMaker makeScreen;

    EntryRight right = {};

    /// Asked each time the menu opens, so that a setting saved meanwhile acts at once. Empty: always shown, enabled.
    std::function<bool()> shown = {};
    std::function<bool()> enabled = {};

    /// Asked before the screen opens: true opens it. False means the guard has taken over, for instance with a
    /// dialog, and calls `open` itself when the screen is to open after all.
    std::function<bool(QWidget* office, OpenScreen open)> guard = {};

    OfficeEntry needing(EntryRight entryRight) const
    {
        return with([&](OfficeEntry& e) { e.right = entryRight; });
    }
    OfficeEntry shownWhen(std::function<bool()> test) const
    {
        return with([&](OfficeEntry& e) { e.shown = std::move(test); });
    }
    OfficeEntry enabledWhen(std::function<bool()> test) const
    {
        return with([&](OfficeEntry& e) { e.enabled = std::move(test); });
    }
    OfficeEntry guardedBy(std::function<bool(QWidget* office, OpenScreen open)> test) const
    {
        return with([&](OfficeEntry& e) { e.guard = std::move(test); });
    }

private:
    template <typename Change>
    OfficeEntry with(Change change) const
    {
        OfficeEntry entry = *this;
        change(entry);
        return entry;
    }
};

/// Whether the entry may be entered now by the logged-in operator, as `loggedInOperator` read them: the right that
/// applies to it, if any, is held and its switch is on.
bool mayEnter(const std::optional<Operator>& person, const OfficeEntry& entry, std::optional<Right> right);

/// Enters the entry the one way that every menu entry and key does, under `runAction`: checks the right that applies
/// (whatever led to the entry) and the switch, asks the guard, then has `show` show the screen.
void enter(const Services& services, QWidget* host, const OfficeEntry& entry, std::optional<Right> right,
           const std::function<void()>& show);

} // namespace morvel

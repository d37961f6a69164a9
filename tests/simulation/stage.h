#pragma once

#include "printing/devices/folder_spooler.h"
#include "simulation/dice.h"
#include "simulation/ledger.h"
#include "support/app/app_rig.h"

namespace morvel::simulation {

/// The running program in the sample restaurant, with the waiter who stands at it, the dice and the ledger.
/// An action starts at the table view and may end anywhere; `returnToTables` leads back.
class Stage : public AppRig {
public:
    explicit Stage(quint64 seed);

    void tap(const QString& name) { click(window(), name); }
    void tapText(const QString& panel, const QString& caption) { clickText(findControl(window(), panel), caption); }
    /// Taps each character on the keypad to which the named key belongs.
    void tapKeypad(const QString& anyKey, const QString& characters);
    void enter(const QString& box, const QString& text) { type(window(), box, text); }
    /// Taps a key that asks one question, and answers it.
    void tapAndAnswer(const QString& name, const QString& answer);
    /// Taps a key that needs a right. Who lacks it has the owner type her PIN.
    void tapWithRight(const QString& name);
    /// Gives the reason in the open prompt and confirms the void; true when its slip was wanted.
    bool confirmVoid();
    /// Picks a table in the two boxes of the move and the reactivation dialog.
    void chooseTable(int table);
    void expectShown(const QString& name, const QString& expected);

    /// Logs off, and lets this waiter log in.
    void handTo(const Waiter& next);
    /// Does whatever the program asks for until the waiter sees the tables: a restart, a login.
    void returnToTables();
    /// Opens the order; one that has no table and no items is made as a new one.
    void open(const Order& order);
    /// Compares the order list and its total with the ledger's order.
    void expectListed(const Order& order);
    /// Lets time pass in front of the table view.
    void wait(std::chrono::seconds span);

    /// What was printed since the last call. The jobs go on to the spool folder.
    std::vector<CapturedJob> takePrints();
    /// Ends the run at any warning, error or unexpected question since the last call.
    void expectNoComplaint();

    bool isOn(const SettingKey& key) { return settings().isOn(key); }
    bool hasFloorPlan();
    /// The table's name in lists and boxes.
    QString nameOfTable(int table);
    std::vector<int> freeTables();

    Dice dice;
    Ledger ledger;
    Restaurant restaurant;
    const Waiter* waiter = &anna;

private:
    Database& withSample();
    void logIn();
    void confirmStartMoney();

    FolderSpooler spoolFolder{home.filePath("spool")};
};

} // namespace morvel::simulation

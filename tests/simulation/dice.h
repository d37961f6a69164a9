#pragma once

#include <QStringList>

#include <functional>
#include <map>
#include <random>
#include <vector>

namespace morvel::simulation {

/// One thing that could be done next.
struct Action {
    const char* name;
    int weight;
    bool possible;
    std::function<void()> run;
};

/// Every decision of a run, the same for the same seed on any machine. It counts the actions that it decides on.
class Dice {
public:
    explicit Dice(quint64 seed) : engine(seed) {}

    /// Both bounds included.
    qint64 between(qint64 least, qint64 most) { return least + qint64(engine() % quint64(most - least + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }

    template <class Items>
    auto oneOf(const Items& items)
    {
        return items[between(0, qint64(items.size()) - 1)];
    }

    /// Runs one of the possible actions, if there is any. One that has never run is favoured, so that a single day
    /// reaches the rare ones too.
    void play(const std::vector<Action>& actions);
    /// Whether this variant of the running action is taken; favoured and counted like an action.
    bool sometimes(const char* name, int percent, bool possible = true);
    /// Counts what the program, not the dice, has decided on, and hands `happened` back.
    bool note(const char* name, bool happened);

    /// Every action that was ever on offer, with how often it ran.
    std::map<QString, int> counts;
    /// What ran, in order.
    QStringList trail;

private:
    std::mt19937_64 engine;
};

} // namespace morvel::simulation

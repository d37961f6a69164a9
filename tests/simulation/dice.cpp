#include "simulation/dice.h"

namespace morvel::simulation {
namespace {

constexpr int newcomerWeight = 30;
constexpr int newcomerPercent = 60;

} // namespace

void Dice::play(const std::vector<Action>& actions)
{
    std::vector<const Action*> lots;
    for (const Action& action : actions) {
        const int weight = counts[action.name] == 0 ? std::max(action.weight, newcomerWeight) : action.weight;
        if (action.possible)
            lots.insert(lots.end(), weight, &action);
    }
    if (lots.empty())
        return;
    const Action* chosen = oneOf(lots);
    note(chosen->name, true);
    chosen->run();
}

bool Dice::sometimes(const char* name, int percent, bool possible)
{
    return note(name, possible && chance(percent + (counts[name] == 0 ? newcomerPercent : 0)));
}

bool Dice::note(const char* name, bool happened)
{
    counts[name] += happened ? 1 : 0;
    if (happened)
        trail << name;
    return happened;
}

} // namespace morvel::simulation

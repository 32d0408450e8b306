/*
 * Keeps one Mersenne Twister engine, seeded from the system's random device, and draws real
 * numbers from it, so seeding that engine makes randomReal() repeatable.
 */
#include "runtime/core/random.h"

#include "runtime/core/class_wide.h"

namespace tavin {
namespace {

struct RandomSource {
    std::mt19937 engine{std::random_device{}()};
};

} // namespace

std::mt19937& randomEngine()
{
    return classWide<RandomSource>().engine;
}

double randomReal()
{
    return std::uniform_real_distribution<double>()(randomEngine());
}

} // namespace tavin

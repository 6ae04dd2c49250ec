/*
 * Positions register with their tracker on construction and leave it on destruction, so that
 * move() shifts exactly the live ones after each edit.
 */
#include "editor/positiontracker.h"

#include <algorithm>

PositionTracker::Position::Position(PositionTracker *tracker, int value)
    : m_tracker(tracker)
    , m_value(value)
{
    m_tracker->m_positions.push_back(this);
}

PositionTracker::Position::~Position()
{
    auto &positions = m_tracker->m_positions;
    positions.erase(std::remove(positions.begin(), positions.end(), this), positions.end());
}

void PositionTracker::move(int from, int removed, int added)
{
    for (Position *position : m_positions)
        position->m_value = moved(position->m_value, from, removed, added);
}

// For example, with from 10, removed 5 and added 2, position 20 goes to 17, 12 goes to 10, and 10
// stays. A position at from stays put, so text inserted there lands after it.
int PositionTracker::moved(int position, int from, int removed, int added)
{
    if (position < 0 || position <= from)
        return position;
    if (position >= from + removed)
        return position - removed + added;
    return from;
}

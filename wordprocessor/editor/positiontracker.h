#ifndef YAVO_POSITIONTRACKER_H
#define YAVO_POSITIONTRACKER_H

#include <vector>

// Document positions that follow the text through its edits, as an
// editor's marks follow its buffer: each position belongs to a tracker
// from the moment it is declared, and one call for the document's change
// moves all of them, so that none is left where the text used to be.
class PositionTracker
{
public:
    // A position in the document, or a negative value (none, or a range's
    // open end), which no edit moves.
    class Position
    {
    public:
        explicit Position(PositionTracker *tracker, int value = -1);
        ~Position();
        Position(const Position &) = delete;
        // Takes the other's value; each stays with its own tracker.
        Position &operator=(const Position &other)
        {
            m_value = other.m_value;
            return *this;
        }

        Position &operator=(int value)
        {
            m_value = value;
            return *this;
        }
        operator int() const { return m_value; }
        int value() const { return m_value; }

    private:
        friend class PositionTracker;
        PositionTracker *m_tracker;
        int m_value;
    };

    PositionTracker() = default;
    PositionTracker(const PositionTracker &) = delete;
    PositionTracker &operator=(const PositionTracker &) = delete;

    // Moves every position for an edit that removed and added characters
    // at from.
    void move(int from, int removed, int added);

    // Where a position ends up after such an edit; one inside the removed
    // text goes to from.
    static int moved(int position, int from, int removed, int added);

private:
    std::vector<Position *> m_positions;
};

#endif

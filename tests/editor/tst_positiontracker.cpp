// Document positions that follow the text through its edits.

#include "editor/positiontracker.h"

#include <QtTest>

#include <memory>

class TestPositionTracker : public QObject
{
    Q_OBJECT

private slots:
    void everyPositionFollowsAnEdit_data();
    void everyPositionFollowsAnEdit();
};

void TestPositionTracker::everyPositionFollowsAnEdit_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("moved");
    // Positions start at 10 in every row. Text typed at 3 pushes it to 12, while text typed at 10
    // or 11 leaves it where it is.
    QTest::newRow("typed before it") << 10 << 3 << 0 << 2 << 12;
    QTest::newRow("typed at it stays before the text") << 10 << 10 << 0 << 2 << 10;
    QTest::newRow("typed after it") << 10 << 11 << 0 << 2 << 10;
    // Removing 5 from 2 covers 2 to 7, all before 10, so the position falls back by 5 to 5.
    QTest::newRow("deleted before it") << 10 << 2 << 5 << 0 << 5;
    // Removing 8 to 13 swallows 10, so the position goes to the edit's start, 8, whatever is
    // added.
    QTest::newRow("deleted around it goes to the edit") << 10 << 8 << 5 << 1 << 8;
    // The removal from 4 ends exactly at 10, so the position becomes 10 − 6 + 3 = 7.
    QTest::newRow("replaced up to it") << 10 << 4 << 6 << 3 << 7;
    QTest::newRow("none stays none") << -1 << 0 << 5 << 9 << -1;
}

void TestPositionTracker::everyPositionFollowsAnEdit()
{
    QFETCH(int, position);
    QFETCH(int, from);
    QFETCH(int, removed);
    QFETCH(int, added);
    QFETCH(int, moved);
    PositionTracker tracker;
    PositionTracker::Position kept(&tracker, position);
    // Two live positions check that each one is moved, not just the first one registered.
    PositionTracker::Position other(&tracker, position);
    {
        // A position gone is no longer moved.
        auto gone = std::make_unique<PositionTracker::Position>(&tracker, position);
    }
    tracker.move(from, removed, added);
    QCOMPARE(int(kept), moved);
    QCOMPARE(int(other), moved);
    // The static calculation must agree with what the tracked positions did.
    QCOMPARE(PositionTracker::moved(position, from, removed, added), moved);
}

QTEST_GUILESS_MAIN(TestPositionTracker)
#include "tst_positiontracker.moc"

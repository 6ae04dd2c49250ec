#ifndef YAVO_FIELDCARET_H
#define YAVO_FIELDCARET_H

#include <QRect>

namespace Platform {

// Where the caret of the field with the engine's focus stood on the screen
// when the engine's pre-edit began there, or stands while none is shown:
// the place of the word the pre-edit holds.
//
// A field tells the daemon where its caret stands after each change that
// moved it, the engine's commits and pre-edits included, in the order it
// takes them, and the daemon passes a report on only when it differs from
// the last. While keys come fast, the reports of the engine's last commits
// are still on their way when the next word's pre-edit begins: when a
// report comes says nothing of the change it belongs to. The field's text
// does: a field the engine asked for it reports it (without the pre-edit)
// right before its caret after each change, and the daemon passes it on
// only when it changed, so the caret report that follows belongs to a
// change that left no pre-edit; none follows, before the field's next key,
// when that change left the caret where it was. Each of the engine's
// commits changes the text once. A change the engine did not make while its
// pre-edit is shown is the field committing the pre-edit itself or the user
// moving the caret: it leaves the place where the pre-edit began. For a
// field that does not report its text, the first caret report after a
// commit tells where the commit left the caret.
class FieldCaret
{
public:
    // The field got the focus; the daemon says next where its caret stood
    // when the field last reported it. textAsked: the engine asked for the
    // field's text, which the field sends before anything it does
    // afterwards, as a report of no change.
    void focusIn(bool textAsked);
    // The daemon handed the engine a key of the field.
    void keyArrived();
    // The engine committed text into the field.
    void committed();
    // Whether the engine shows a pre-edit in the field.
    void setPreeditShown(bool shown);
    // The field reset its input method: its caret moved by other means than
    // the engine's, and it says where to next.
    void reset();
    // The field reported its text.
    void textReported();
    // The field reported where its caret stands.
    void caretReported(const QRect &location);

    QRect place() const { return m_place; }
    // Where the field's caret stands now, as far as the engine knows.
    QRect current() const { return m_current; }

private:
    // The next caret report tells where the caret stood after the change the
    // field just told of.
    void awaitCaret();

    QRect m_current;
    QRect m_place;
    // Commits of the engine the field has not reported its text after.
    int m_textReportsOwed = 0;
    bool m_commitUnreported = false;
    bool m_caretAwaited = false;
    bool m_preeditShown = false;
    // The field's text, sent because the engine asked, is still to come
    // unless the daemon passed it over as a repeat.
    bool m_answerDue = false;
    bool m_keyArrived = false;
};

} // namespace Platform

#endif

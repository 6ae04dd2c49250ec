#include "platform/ibus/fieldcaret.h"

namespace Platform {

void FieldCaret::focusIn(bool textAsked)
{
    // The daemon passes on no report that repeats the last one: until it
    // reports, that one holds.
    awaitCaret();
    m_textReportsOwed = 0;
    m_commitUnreported = false;
    m_preeditShown = false;
    m_answerDue = textAsked;
    m_keyArrived = false;
}

void FieldCaret::keyArrived()
{
    // A field sends a change's text and caret together, before its next key.
    m_caretAwaited = false;
    m_keyArrived = true;
}

void FieldCaret::committed()
{
    ++m_textReportsOwed;
    m_commitUnreported = true;
}

void FieldCaret::setPreeditShown(bool shown)
{
    if (shown && !m_preeditShown && !m_commitUnreported)
        m_place = m_current;
    m_preeditShown = shown;
}

void FieldCaret::reset()
{
    awaitCaret();
}

void FieldCaret::textReported()
{
    if (m_answerDue) {
        m_answerDue = false;
        return;
    }
    // A change the engine did not make, under its pre-edit, leaves the place
    // where the pre-edit began.
    if (m_textReportsOwed > 0) {
        --m_textReportsOwed;
        awaitCaret();
    } else if (!m_preeditShown) {
        awaitCaret();
    }
}

void FieldCaret::caretReported(const QRect &location)
{
    m_current = location;
    // Once a key has come, a caret report answers something the field took
    // after the engine asked for its text: the text came before, or was a
    // repeat.
    if (m_keyArrived)
        m_answerDue = false;
    if (m_commitUnreported || m_caretAwaited) {
        m_place = location;
        m_commitUnreported = false;
        m_caretAwaited = false;
    }
}

void FieldCaret::awaitCaret()
{
    m_place = m_current;
    m_caretAwaited = true;
}

} // namespace Platform

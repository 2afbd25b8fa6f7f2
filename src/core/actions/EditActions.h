#pragma once

#include "core/history/EditHistory.h"
#include "core/session/Session.h"

#include <cstddef>

namespace terravik {

// The session being edited together with the undo history of its document: what the window,
// the dialog models and the command-line tool hand to the actions of this folder. Each action
// records what it changes as one step of this history.
class EditActions {
public:
    explicit EditActions(Session& session, std::size_t historyLimit = EditHistory::DefaultByteLimit)
        : m_session(session), m_history(session.document(), historyLimit) {}
    EditActions(const EditActions&) = delete;
    EditActions& operator=(const EditActions&) = delete;

    Session& session() { return m_session; }
    const Session& session() const { return m_session; }
    // Undo, redo, the step names and the saved state; the steps themselves are the actions'.
    EditHistory& history() { return m_history; }
    const EditHistory& history() const { return m_history; }

private:
    Session& m_session;
    EditHistory m_history;
};

} // namespace terravik

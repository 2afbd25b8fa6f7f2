#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace terravik {

// A window of the main window's, made the first time it is used: most sessions open few of
// them, and making them all before the first paint held the start back by a dozen
// milliseconds. It takes its name when it is made, so that it is found by name from then on.
class LazyWindowSlot {
public:
    explicit LazyWindowSlot(const char* name) : m_name(QString::fromLatin1(name)) {}
    virtual ~LazyWindowSlot() = default;
    LazyWindowSlot(const LazyWindowSlot&) = delete;
    LazyWindowSlot& operator=(const LazyWindowSlot&) = delete;

    const QString& name() const { return m_name; }
    virtual bool made() const = 0;
    virtual void make() const = 0;

private:
    QString m_name;
};

template <class Window> class LazyWindow final : public LazyWindowSlot {
public:
    using LazyWindowSlot::LazyWindowSlot;

    // `make` returns a child of the main window, which deletes it as it did when it was made
    // up front. Called where Window is complete; the rest of the main window may not see it.
    template <class Make> void makeWith(Make make) {
        m_make = [this, make] {
            Window* window = make();
            window->setObjectName(name());
            return window;
        };
    }

    Window* get() const {
        if (m_window == nullptr)
            m_window = m_make();
        return m_window;
    }
    Window* operator->() const { return get(); }
    operator Window*() const { return get(); }

    bool made() const override { return m_window != nullptr; }
    void make() const override { get(); }

private:
    std::function<Window*()> m_make;
    mutable Window* m_window = nullptr; // made on first use; the same window from then on
};

} // namespace terravik

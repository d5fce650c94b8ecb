// A window's construction and its own properties.
#include "forms/detail/formlayer.h"
#include "forms/detail/mdihooks.h"
#include "forms/detail/widgets.h"
#include "forms/mdi.h"
#include <QCoreApplication>
#include <cstdlib>
#include <cxxabi.h>

namespace forms {

Form::Form() : d_(std::make_unique<Impl>(*this)) {
    Layer& l = Layer::get();
    l.installDispatcher();
    l.all.push_back(this);
    d_->window = std::make_unique<detail::FormWindow>(*this);
    d_->window->setProperty(detail::formProperty, QVariant::fromValue(static_cast<void*>(this)));
    d_->window->setAttribute(Qt::WA_DeleteOnClose, false);
    d_->client = detail::makeSurfaceWidget(*this, d_->window.get());
    d_->client->setMouseTracking(true);
    setSurfaceBackground(back_, picture_);
    applyFlags();
    placeWindow();
}

Form::~Form() {
    if (mdiChild_) detail::forgetMdiChild(*this);
    Layer& l = Layer::get();
    std::erase(l.all, this);
    std::erase(l.recency, this);
    for (auto it = l.current.begin(); it != l.current.end();)
        it = it->second == this ? l.current.erase(it) : std::next(it);
    if (l.active == this) l.active = nullptr;
    if (l.main == this) l.main = nullptr;
}

QWidget* detail::windowOf(const Form& f) {
    return f.impl().window.get();
}

QMenuBar* detail::menuBarOf(Form& f) {
    Form::Impl& d = f.impl();
    if (!d.menuBar) {
        // A window's menu bar is always its own, never a desktop's global one: said for the whole
        // application before the first is made, or Qt asks the session bus for a global menu
        // service on making it, which holds the window back by a round trip or a failed connection.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
        d.menuBar = new QMenuBar(d.window.get());
        d.menuBar->setNativeMenuBar(false);
    }
    return d.menuBar;
}

QString Form::Name() const {
    if (!name_.isEmpty()) return name_;
    int status = 0;
    const char* raw = typeid(*this).name();
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                    std::free);
    QString n = QString::fromUtf8(status == 0 && readable ? readable.get() : raw);
    return n.mid(n.lastIndexOf(u':') + 1);
}

void Form::setBackColor(Color c) {
    back_ = c;
    setSurfaceBackground(back_, picture_);
}

void Form::setPicture(const forms::Picture& p) {
    picture_ = p;
    setSurfaceBackground(back_, picture_);
}

void Form::setMousePointer(forms::MousePointer p) {
    pointer_ = p;
    detail::applyPointer(d_->client, p, icon_);
}

bool Form::acceptsInput() const {
    return enabled_ && loaded_ && !Ended() && detail::inputAllowed(this) &&
           (!mdiChild_ || detail::mdiParentTakesInput(*this));
}

void Form::setEnabled(bool on) {
    enabled_ = on;
    if (!on) detail::endPressIfBlocked();
}

} // namespace forms

#include "platform/qt/ScreenWindow.h"

#include "platform/qt/CommandButtonWidget.h"
#include "platform/qt/InsertableObjectWidget.h"
#include "platform/qt/OleContainerWidget.h"
#include "platform/qt/Palette.h"
#include "platform/qt/PictureBoxWidget.h"
#include "platform/qt/SurfaceControls.h"
#include "platform/qt/TextBoxWidget.h"
#include "platform/qt/WindowManager.h"
#include "platform/qt/picture/Picture.h"

#include <QCloseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace fg::platform::qt {

using namespace screens;

namespace {
// An icon with nothing in it: the window shows no icon, not the program's.
QIcon transparentIcon() {
    QPixmap empty(16, 16);
    empty.fill(Qt::transparent);
    return QIcon(empty);
}
}  // namespace

ScreenWindow::ScreenWindow(ScreenRecord record, Callbacks callbacks)
    : QWidget(nullptr), record_(std::move(record)), callbacks_(std::move(callbacks)) {
    setObjectName(QString::fromStdString(record_.name));
    setWindowTitle(QString::fromStdU16String(record_.caption));
    setAttribute(Qt::WA_OpaquePaintEvent);

    const bool sizable = record_.borderStyle == BorderStyle::Sizable || record_.borderStyle == BorderStyle::SizableToolWindow;

    // Without the control box the title bar shows the caption alone: no
    // system menu, no icon, no close, minimise or maximise box.
    Qt::WindowFlags flags = Qt::Window;
    if (!record_.controlBox) {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    } else {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (record_.minButton) flags |= Qt::WindowMinimizeButtonHint;
        if (record_.maxButton) flags |= Qt::WindowMaximizeButtonHint;
    }
    setWindowFlags(flags);
    if (!record_.controlBox) askForTitleAndBorderOnly(*this, sizable);

    // The title bar's icon: none without the control box. With it, the
    // screen's own picture, the program's when the field is not set, and
    // none when it is set to none.
    if (!record_.controlBox || record_.icon.state == PictureField::State::None) setWindowIcon(transparentIcon());
    else if (record_.icon.hasPicture()) setWindowIcon(platform::qt::makeIcon(record_.icon.file));

    const QSize client = clientSize();
    if (sizable) resize(client);
    else setFixedSize(client);

    createControls();
}

QSize ScreenWindow::clientSize() const {
    return QSize(twipsToPixels(record_.clientWidth), twipsToPixels(record_.clientHeight));
}

const Font& ScreenWindow::fontOf(const ControlRecord& control) const {
    return control.font ? *control.font : record_.font;
}

void ScreenWindow::createControls() {
    for (const ControlRecord& record : record_.controls) {
        auto item = std::make_shared<ControlItem>(record);
        if (hasOwnWindow(record.kind)) {
            QWidget* widget = createWidget(*item);
            widget->setObjectName(QString::fromStdString(record.displayName()));
            widget->setGeometry(item->pixelBounds());
            item->setWidget(widget);
        }
        controls_.push_back(std::move(item));
    }
    orderWindowedControls();
}

QWidget* ScreenWindow::createWidget(ControlItem& item) {
    const ControlRecord& record = item.record();
    switch (record.kind) {
    case ControlKind::CommandButton: {
        auto* button = new CommandButtonWidget(record, fontOf(record), this);
        connect(button, &QAbstractButton::clicked, this, [this, &item] {
            if (callbacks_.click) callbacks_.click(item);
        });
        return button;
    }
    case ControlKind::TextBox: return new TextBoxWidget(record, fontOf(record), this);
    case ControlKind::PictureBox: return new PictureBoxWidget(record, this);
    case ControlKind::OleContainer: {
        auto* container = new OleContainerWidget(record, restoreObject(record), this);
        connect(container, &OleContainerWidget::verbRequested, this, [this, &item, container](int verb) {
            if (callbacks_.objectVerb) callbacks_.objectVerb(item, *container->object(), verb);
        });
        connect(container, &OleContainerWidget::verbMenuRequested, this, [this, &item, container](QPoint at) {
            if (callbacks_.objectVerbMenu) callbacks_.objectVerbMenu(item, *container->object(), at);
        });
        return container;
    }
    case ControlKind::InsertableObject: {
        auto* object = new InsertableObjectWidget(restoreObject(record), this);
        connect(object, &InsertableObjectWidget::verbRequested, this, [this, &item, object](int verb) {
            if (callbacks_.objectVerb) callbacks_.objectVerb(item, *object->object(), verb);
        });
        return object;
    }
    case ControlKind::Label:
    case ControlKind::Image:
    case ControlKind::Shape: break;
    }
    return nullptr;
}

std::optional<HostedObject> ScreenWindow::restoreObject(const ControlRecord& record) {
    if (record.objectData.empty()) return std::nullopt;
    auto object = HostedObject::restore(record.kind, record.objectData);
    if (!object.ok()) {
        if (!failure_)
            failure_ = "the object of " + record.displayName() + " cannot be restored: " + object.error().describe();
        return std::nullopt;
    }
    return std::move(object).value();
}

void ScreenWindow::orderWindowedControls() {
    // A control stored earlier lies in front: raise from the last to the first.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
        if (QWidget* widget = (*it)->widget()) widget->raise();

    // Keyboard order by tab index among the controls that take the focus.
    std::vector<const ControlItem*> focusable;
    for (const auto& item : controls_)
        if (item->widget() && item->widget()->focusPolicy() != Qt::NoFocus) focusable.push_back(item.get());
    std::stable_sort(focusable.begin(), focusable.end(), [](const ControlItem* a, const ControlItem* b) {
        return a->record().tabIndex.value_or(INT16_MAX) < b->record().tabIndex.value_or(INT16_MAX);
    });
    tabOrder_.clear();
    for (const ControlItem* item : focusable) {
        QWidget* widget = item->widget();
        tabOrder_.push_back(widget->focusProxy() ? widget->focusProxy() : widget);
    }
    for (std::size_t i = 1; i < tabOrder_.size(); ++i) QWidget::setTabOrder(tabOrder_[i - 1], tabOrder_[i]);
}

void ScreenWindow::focusFirstControl() {
    if (!tabOrder_.empty()) tabOrder_.front()->setFocus(Qt::OtherFocusReason);
}

std::shared_ptr<ControlItem> ScreenWindow::control(std::string_view name, std::optional<std::int16_t> member) const {
    for (const auto& item : controls_)
        if (item->record().name == name && item->record().memberIndex == member) return item;
    return nullptr;
}

void ScreenWindow::refreshColours() {
    for (const auto& item : controls_)
        if (auto* textBox = qobject_cast<TextBoxWidget*>(item->widget())) textBox->refreshColours();
    update();
    for (QWidget* child : findChildren<QWidget*>()) child->update();
}

void ScreenWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(record_.backColour));
    if (record_.backgroundPicture.hasPicture())
        platform::qt::drawPicture(painter, QPoint(0, 0), record_.backgroundPicture.file);
    // Surface controls from back to front: the last stored is drawn first.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        const ControlItem& item = **it;
        switch (item.record().kind) {
        case ControlKind::Label: paintLabel(painter, item, fontOf(item.record())); break;
        case ControlKind::Shape: paintShape(painter, item); break;
        case ControlKind::Image: paintImage(painter, item); break;
        default: break;
        }
    }
    if (callbacks_.painted) callbacks_.painted();
}

void ScreenWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A screen without the minimise switch is not minimised by the window
    // system's command either: a window manager that offers it anyway gets
    // the window back at once, so the program never runs on with no window
    // on view.
    if (event->type() == QEvent::WindowStateChange && !record_.minButton && (windowState() & Qt::WindowMinimized)) {
        QTimer::singleShot(0, this, [this] {
            if (!(windowState() & Qt::WindowMinimized) || !isVisible()) return;
            setWindowState(windowState() & ~Qt::WindowMinimized);
            activateWindow();
        });
    }
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    // The window system's close: the program ends rather than run on with no
    // window on view.
    event->ignore();
    if (callbacks_.closedByWindowSystem) callbacks_.closedByWindowSystem();
}

}  // namespace fg::platform::qt

#include "form1.h"

#include "event_binding.h"
#include "frame_box.h"
#include "graphical_button.h"
#include "label_box.h"
#include "picture_box.h"
#include "prepare_window.h"
#include "window_description.h"
#include "window_font.h"

#include <QApplication>
#include <QButtonGroup>
#include <QIcon>
#include <QScreen>
#include <QStyle>

namespace {
QColor toQColor(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

int pixels(int twips) { return twips / WindowDescription::TwipsPerPixel; }

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QString Form1::builtInPicture(Control picture) { return QStringLiteral(":/pictures/Image%1.jpg").arg(picture.number); }

qreal Form1::screenDevicePixelRatio() {
  const QScreen *screen = QGuiApplication::primaryScreen();
  return screen ? screen->devicePixelRatio() : 1.0;
}

Form1::Form1(const PictureSource &pictures, QWidget *parent)
    : Form1(WindowPictures(pictures, screenDevicePixelRatio()), parent) {}

Form1::Form1(WindowPictures pictures, QWidget *parent) : QWidget(parent) {
  const FormDescription &form = WindowDescription::form();
  setWindowTitle(fromUtf8(form.caption));
  setWindowIcon(QIcon(QStringLiteral(":/pictures/WindowIcon.ico")));
  setFixedSize(pixels(form.clientWidth), pixels(form.clientHeight));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, toQColor(form.backColor));
  setPalette(palette);
  setAutoFillBackground(true);

  // The pictures go on decoding on other threads while the controls are built.
  if (pictures.devicePixelRatio() != screenDevicePixelRatio())
    pictures = WindowPictures(pictures.source(), screenDevicePixelRatio());
  buildControls();
  placePictures(pictures);
  bindEvents();

  // The window opens centred on the screen.
  if (const QScreen *screen = QGuiApplication::primaryScreen())
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));

  // Load: the window is first shown in its start state.
  PrepareWindow(m_controls);
}

void Form1::buildControls() {
  const auto descriptions = WindowDescription::controls();
  // Frames first, so that the controls they hold have their parent.
  for (const ControlDescription &d : descriptions)
    if (d.look == Look::Frame)
      m_controls.add(d.control,
                     new FrameBox(fromUtf8(d.caption), toQColor(*d.backColor), toQColor(*d.textColor), this));

  std::map<Control, QButtonGroup *> groups;
  for (const ControlDescription &d : descriptions) {
    QWidget *parent = d.container ? widget(*d.container) : this;
    QWidget *made = nullptr;
    switch (d.look) {
    case Look::Frame: made = widget(d.control); break;
    case Look::Graphical: {
      const QColor text = d.textColor ? toQColor(*d.textColor) : QApplication::palette().color(QPalette::ButtonText);
      auto *button = new GraphicalButton(toQColor(*d.backColor), text, parent);
      button->setText(fromUtf8(d.caption));
      button->setFocusPolicy(Qt::StrongFocus);
      if (d.control.kind == ControlKind::Option) {
        // The option buttons of one frame form one exclusive group; none is selected at first.
        button->setCheckable(true);
        QButtonGroup *&group = groups[*d.container];
        if (!group) group = new QButtonGroup(parent);
        group->addButton(button);
      }
      made = button;
      break;
    }
    case Look::BoxedCentred:
    case Look::PlainLeft: {
      const bool boxed = d.look == Look::BoxedCentred;
      const QColor text = d.textColor ? toQColor(*d.textColor) : QApplication::palette().color(QPalette::Highlight);
      auto *label = new LabelBox(boxed ? LabelBox::Style::BoxedCentred : LabelBox::Style::PlainLeft,
                                 toQColor(*d.backColor), text, parent);
      label->setText(fromUtf8(d.caption));
      made = label;
      break;
    }
    case Look::StretchedBoxed: made = new PictureBox(parent); break;
    }
    made->setGeometry(pixels(d.left), pixels(d.top), pixels(d.width), pixels(d.height));
    if (d.fontPoints > 0) made->setFont(windowFont(d.fontPoints));
    if (d.control.kind != ControlKind::Command && d.control.kind != ControlKind::Option)
      made->setFocusPolicy(Qt::NoFocus);
    m_controls.add(d.control, made);
  }

  // The description lists each control above those after it; Qt stacks later children on top,
  // so raise them from the last to the first.
  for (auto d = descriptions.rbegin(); d != descriptions.rend(); ++d) widget(d->control)->raise();

  const auto order = WindowDescription::focusOrder();
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(widget(order[i - 1]), widget(order[i]));
}

void Form1::placePictures(WindowPictures &pictures) {
  // Every picture is held by its control from now on, so that showing one later is a change of
  // visibility alone.
  for (auto &[control, picture] : pictures.take()) static_cast<PictureBox *>(widget(control))->setPicture(std::move(picture));
}

void Form1::bindEvents() {
  for (const ControlDescription &d : WindowDescription::controls())
    if (const ClickHandler handler = clickHandler(d.control))
      connect(m_controls.button(d.control), &QAbstractButton::clicked, this,
              [this, handler] { handler(m_state, m_controls); });
}

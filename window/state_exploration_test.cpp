/*
 * Searches breadth-first through every state the window can reach from its start. Each node pairs
 * an in-memory window with the expected model. Each of the ten buttons is clicked on its own copy
 * of a node, and the window and the model must agree on whether the click is taken. A taken click
 * must leave the window as the model says and keep the rules. States are told apart only by the
 * window's key, so a state is queued once however many paths reach it, and the search ends when no
 * click leads to an unseen key.
 */
#include "expected_window.h"
#include "memory_window.h"

#include <QTest>

#include <deque>
#include <unordered_set>

namespace {
// The ten controls a pupil can click: the three commands and the seven option buttons.
constexpr std::array<Control, 10> Buttons{Command1,  Command2,  Command3,  option(1), option(2),
                                          option(3), option(4), option(5), option(6), option(7)};

// Folds several failure messages into one line for a single QVERIFY2 message.
QString joined(const std::vector<std::string> &lines) {
  QStringList list;
  for (const std::string &line : lines) list << QString::fromStdString(line);
  return list.join(QStringLiteral("; "));
}
}  // namespace

// Walks every state a pupil can bring the window into, from the start, by every click the
// toolkit lets through, and checks each against what the window must show and against the rules.
class StateExplorationTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void everyReachableStateIsRight() {
    struct Node {
      MemoryWindow window;
      ExpectedWindow expected;
    };
    // One default-made node is the start state; its key goes into seen at once, so a click that
    // leads back to the start does not queue it again.
    std::deque<Node> queue(1);
    std::unordered_set<std::string> seen{queue.front().window.key()};
    QVERIFY2(queue.front().expected.differences(queue.front().window).empty(), "the start state");
    long transitions = 0;
    long refused = 0;

    while (!queue.empty()) {
      // The node is const, so every button below starts from the same parent state.
      const Node node = std::move(queue.front());
      queue.pop_front();
      for (Control button : Buttons) {
        // Each click works on a fresh copy, so clicks never pile up within one parent.
        Node next = node;
        const bool taken = next.window.click(button);
        const bool meant = next.expected.click(button);
        const QByteArray where =
            (nameOf(button) + " from a state in phase " + std::to_string(static_cast<int>(node.expected.phase())))
                .c_str();
        // The parent's phase is named in the message, because the same button can be right in one
        // phase and wrong in another.
        QVERIFY2(taken == meant, qPrintable(QStringLiteral("%1: the click %2")
                                                .arg(QLatin1String(where), taken ? QStringLiteral("was taken")
                                                                                 : QStringLiteral("was refused"))));
        // A refused click leaves nothing new to check or queue.
        if (!taken) {
          ++refused;
          continue;
        }
        ++transitions;
        const auto differences = next.expected.differences(next.window);
        QVERIFY2(differences.empty(), qPrintable(QLatin1String(where) + QStringLiteral(": ") + joined(differences)));
        const auto broken = brokenRules(next.window);
        QVERIFY2(broken.empty(), qPrintable(QLatin1String(where) + QStringLiteral(": ") + joined(broken)));
        // Only the first arrival at a key is queued; later arrivals have been checked but are not
        // explored again.
        if (seen.insert(next.window.key()).second) queue.push_back(std::move(next));
      }
    }
    // The count of states includes the start state.
    qInfo("explored %zu states and %ld transitions; %ld clicks refused", seen.size(), transitions, refused);
  }
};

QTEST_APPLESS_MAIN(StateExplorationTest)
#include "state_exploration_test.moc"

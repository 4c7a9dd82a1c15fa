#include "common/core/edithistory.h"

#include <QTest>

using kv::EditHistory;
using kv::EditKind;
using kv::TextState;

namespace {
TextState En(const char* text, int caret) { return {QString::fromUtf8(text), caret, caret}; }
} // namespace

class TestEditHistory : public QObject {
    Q_OBJECT
private slots:
    // Characters typed one after another make one step; typing somewhere
    // else, a selection replaced or another kind of edit starts a new one.
    void runsOfTheSameKindJoin()
    {
        EditHistory h;
        h.Record(En("", 0), En("a", 1), EditKind::Typing);
        h.Record(En("a", 1), En("ab", 2), EditKind::Typing);
        h.Record(En("ab", 0), En("cab", 1), EditKind::Typing); // the caret moved first
        h.Record(En("cab", 3), En("ca", 2), EditKind::ErasingBack);
        h.Record(En("ca", 2), En("c", 1), EditKind::ErasingBack);
        h.Record(En("c", 1), En("cxy", 3), EditKind::Other); // a paste
        h.Record(En("cxy", 3), En("cxyz", 4), EditKind::Other);
        const TextState seleccion{QStringLiteral("cxyz"), 0, 4};
        h.Record(seleccion, En("q", 1), EditKind::Typing);
        h.Record(En("q", 1), En("qr", 2), EditKind::Typing);

        QCOMPARE(*h.Undo(), seleccion);
        QCOMPARE(*h.Undo(), En("cxy", 3));
        QCOMPARE(*h.Undo(), En("c", 1));
        QCOMPARE(*h.Undo(), En("cab", 3));
        QCOMPARE(*h.Undo(), En("ab", 0));
        QCOMPARE(*h.Undo(), En("", 0));
        QVERIFY(!h.Undo());
        QCOMPARE(*h.Redo(), En("ab", 2));
        QCOMPARE(*h.Redo(), En("cab", 1));
    }

    // After a step is taken back or brought again, typing starts a step of
    // its own, and a new edit leaves nothing to bring again.
    void anEditAfterUndoStartsAfresh()
    {
        EditHistory h;
        h.Record(En("", 0), En("a", 1), EditKind::Typing);
        h.Record(En("a", 1), En("ab", 2), EditKind::Typing);
        h.Record(En("ab", 2), En("abc", 3), EditKind::Other);
        QCOMPARE(*h.Undo(), En("ab", 2));
        QVERIFY(h.CanRedo());
        h.Record(En("ab", 2), En("abd", 3), EditKind::Typing);
        QVERIFY(!h.CanRedo());
        QCOMPARE(*h.Undo(), En("ab", 2));
        QCOMPARE(*h.Undo(), En("", 0));
        h.Clear();
        QVERIFY(!h.CanUndo() && !h.CanRedo());
    }

    // A caret moved after an edit (digits typed from the units leftwards)
    // is where Ctrl+Y leaves it; the next digit is a step of its own, even
    // where it stands right at that caret. With a step taken back, nothing
    // is amended.
    void theCaretMovedAfterAnEditIsWhereRedoLeavesIt()
    {
        EditHistory h;
        h.Record(En("", 0), En("3", 1), EditKind::Typing);
        h.AmendLast(En("3", 0));
        h.Record(En("3", 0), En("43", 1), EditKind::Typing);
        h.AmendLast(En("43", 0));
        QCOMPARE(*h.Undo(), En("3", 0));
        h.AmendLast(En("3", 1));
        QCOMPARE(*h.Redo(), En("43", 0));
        QCOMPARE(*h.Undo(), En("3", 0));
        QCOMPARE(*h.Undo(), En("", 0));
        QCOMPARE(*h.Redo(), En("3", 0));
    }

    // The history keeps the most recent edits.
    void theOldestEditsGo()
    {
        EditHistory h;
        for (int i = 0; i < int(EditHistory::kMaxEdits) + 5; ++i)
            h.Record(En("", 0), En("x", 1), EditKind::Other);
        std::size_t pasos = 0;
        while (h.Undo())
            ++pasos;
        QCOMPARE(pasos, EditHistory::kMaxEdits);
    }
};

QTEST_APPLESS_MAIN(TestEditHistory)
#include "test_edithistory.moc"

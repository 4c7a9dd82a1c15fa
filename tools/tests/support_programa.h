#pragma once
// For the tests of tools/tests, which reach every window of every program:
// a program with a data folder of its own and the test seams, the name of a
// control as the tables write it, and what the pupil sees of a window.

#include "common/controls.h"
#include "common/testing/testkit.h"
#include "components/division/windows/rejillatexto.h"
#include "tools/programs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>

namespace kv::tools {

// A copy of the program's Recursos folder, so that no window can touch the
// files of the source tree.
inline bool CopiaRecursos(const QString& desde, const QString& hacia)
{
    const QDir dir(desde);
    for (const QString& f : dir.entryList(QDir::Files))
        if (!QFile::copy(dir.filePath(f), QDir(hacia).filePath(f)))
            return false;
    return true;
}

// A program with a data folder of its own (a copy of its Recursos folder) and
// the test seams, its windows declared. Each one starts the program afresh:
// its windows are new objects, its scripted random source empty.
class ProgramaDePrueba {
public:
    explicit ProgramaDePrueba(const ProgramEntry& entry)
        : entry_(entry)
    {
        const QString raiz = QFileInfo(QFINDTESTDATA("../../CMakeLists.txt")).absolutePath();
        const QString recursos = QDir(raiz).filePath(entry.name + QStringLiteral("/Recursos"));
        listo_ = datos_.isValid() && (!QFileInfo::exists(recursos) || CopiaRecursos(recursos, datos_.path()));
        seams_.emplace(entry.app(), datos_.path());
        entry.declareWindows();
    }
    bool Listo() const { return listo_; }
    kv::testing::ProgramSeams& Seams() { return *seams_; }

    // Opens each declared window in turn (only the one named `solo`, when
    // given), active, as the menu leaves it for the pupil, hands it to
    // `mira` and unloads it. A window stays loaded meanwhile, so that no
    // unload ends the program. Returns the windows that did not open.
    QStringList CadaVentana(const std::function<void(const QString&, kv::Form&)>& mira, const QString& solo = {})
    {
        QStringList cerradas;
        auto& guarda = entry_.app().Get<kv::testing::ClosingProbe>();
        guarda.Show();
        for (const QString& nombre : entry_.app().WindowNames()) {
            if (!solo.isEmpty() && nombre != solo)
                continue;
            kv::Form* f = entry_.app().WindowByName(nombre);
            if (!f || !kv::testing::ShowAndActivate(*f) || !f->IsLoaded()) {
                cerradas << nombre;
                continue;
            }
            mira(nombre, *f);
            f->Unload();
        }
        guarda.Unload();
        return cerradas;
    }

private:
    const ProgramEntry& entry_;
    QTemporaryDir datos_;
    bool listo_ = false;
    std::optional<kv::testing::ProgramSeams> seams_;
};

// Shown and enabled, as the pupil finds it.
inline bool Visible(kv::Form& f, const kv::Control& c)
{
    return c.widget()->isVisibleTo(f.window()) && c.widget()->isEnabled();
}

// One row per program, its index in Programs() as "index".
inline void ProgramasComoFilas()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(Programs().size()); ++i)
        QTest::newRow(qPrintable(Programs()[std::size_t(i)].name)) << i;
}

// Whether a window that another one stands modal over (a dialog its loading
// left open): the mouse cannot reach its controls, as a pupil finds it.
inline bool TapadaPorUnaModal(kv::Form& f)
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != f.window();
}

// Whether a paste by `way` reaches a box of `f` as the pupil finds it: the
// edit menu's (a right click) and an assistive tool's do not while another
// window stands modal over it.
inline bool LlegaLaVia(kv::Form& f, kv::testing::PasteWay way)
{
    return !((way == kv::testing::PasteWay::EditMenu || way == kv::testing::PasteWay::AssistiveTool)
             && TapadaPorUnaModal(f));
}

// "Name", or "Name(index)" for an element of a control array.
inline QString NombreDe(const kv::Control& c)
{
    return c.Index < 0 ? c.Name : QStringLiteral("%1(%2)").arg(c.Name).arg(c.Index);
}

// What the pupil sees of a window but one control: every other control,
// shown or hidden, with its text or caption (and a check box's or an option
// button's mark).
inline QStringList Vista(kv::Form& f, const kv::Control* salvo)
{
    QStringList vista;
    for (kv::Control* c : f.Controls()) {
        if (c == salvo)
            continue;
        QString texto;
        if (auto* t = dynamic_cast<kv::TextBox*>(c))
            texto = t->Text();
        else if (auto* l = dynamic_cast<kv::Label*>(c))
            texto = l->Caption();
        else if (auto* b = dynamic_cast<kv::CommandButton*>(c))
            texto = b->Caption();
        else if (auto* k = dynamic_cast<kv::CheckBox*>(c))
            texto = QStringLiteral("%1 [%2]").arg(k->Caption()).arg(k->Value());
        else if (auto* o = dynamic_cast<kv::OptionButton*>(c))
            texto = QStringLiteral("%1 [%2]").arg(o->Caption()).arg(o->Value() ? 1 : 0);
        else if (auto* r = dynamic_cast<kv::division::RejillaTexto*>(c))
            texto = r->Text();
        vista << QStringLiteral("%1 %2 «%3»")
                     .arg(NombreDe(*c), c->widget()->isVisibleTo(f.window()) ? QStringLiteral("shown")
                                                                             : QStringLiteral("hidden"),
                          texto);
    }
    return vista;
}

} // namespace kv::tools

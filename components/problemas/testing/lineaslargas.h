#pragma once
// Bank lines within the size limits of a bank file that no window may take
// long over, for the tests of every program's bank windows, and the time a
// window takes to do something and paint it.

#include "common/form.h"
#include "components/problemas/core/lineaproblema.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>

namespace kv::problemas::testing {

// A megabyte of letters without a blank (with its CR LF, the largest bank
// file read), then `campos` (the fields after the statement).
inline QByteArray LineaDeUnMega(const QByteArray& campos = "|1|u|*")
{
    return QByteArray(1048572 - campos.size(), 'a') + campos;
}

// 64.000 computed values, 421 KB, that would expand into some 300.000
// digits without a blank.
inline QByteArray LineaDePlantillas(const QByteArray& campos = "|1|u|*")
{
    QByteArray l;
    for (int i = 0; i < 64000; ++i)
        l += "{" + QByteArray::number(i % 30000) + "}";
    return l + campos;
}

// Letters without a blank up to the bound of a line.
inline QByteArray LineaEnElLimite(const QByteArray& campos = "|1|u|*")
{
    return QByteArray(LongitudMaximaLinea - campos.size(), 'a') + campos;
}

// Runs `accion`, then the events it left and a paint of the whole window of
// `form`, as the screen would; the milliseconds all that took, which the
// tests hold against AnswerBudgetMs (common/testing/answerbudget.h) only.
template <class Accion> qint64 Cronometra(Form& form, Accion accion)
{
    QElapsedTimer reloj;
    reloj.start();
    accion();
    QCoreApplication::processEvents();
    form.window()->grab();
    return reloj.elapsed();
}

} // namespace kv::problemas::testing

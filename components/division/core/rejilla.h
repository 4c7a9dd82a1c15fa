#pragma once
// The character grid of the long division: one flat text read as rows of
// W characters (row r, column c is character r * W + c, counted from 0).
// Row 0 holds a blank and the dividend; the work goes into rows 1, 2, ...
// The text always ends with at least kBlancosFinales blanks, so that every
// row that is read or written exists, and typing never changes its length:
// the rows keep their columns.

#include <QString>
#include <QStringView>
#include <optional>

namespace kv::division {

inline constexpr int kBlancosFinales = 2000;

// The comma column of a dividend written with decimals: Columna is the
// 0-based column of the comma in row 0 (-1 when the dividend has none, as
// for every whole dividend), and DesplazaComa is what EscribeEnPosicion
// remembers from one call to the next: whether the texts now being written
// stand right of the comma and must move one column further right.
struct ColumnaComa {
    int Columna = -1;
    bool DesplazaComa = false;
};

// The column of the comma in row 0 of a grid of `ancho` characters a row,
// or -1 when the dividend has none.
int ColumnaDeLaComa(QStringView rejilla, int ancho);

// A new grid: one blank, the dividend's text (its digits, and its comma
// when it has decimals), then kBlancosFinales blanks.
QString RejillaInicial(QStringView dividendo);

// Writes `texto` so that its last character stands at `columna` of `fila`
// of a grid of `ancho` characters a row. What stands before it stays; every
// later character of the grid becomes a blank, and the grid ends with
// kBlancosFinales blanks again.
// With a comma column the column is kept blank in every row: a text that
// reaches across it is split there, its part from that column on moved one
// column right (DesplazaComa becomes true), a text that starts left of it
// sets DesplazaComa false, and while DesplazaComa is true the texts that
// start at or right of the column are placed one column right as a whole.
// Without a comma column (-1) DesplazaComa changes nothing.
void EscribeEnPosicion(QString& rejilla, int ancho, QStringView texto, int columna, int fila, ColumnaComa& coma);
// The same in a grid without a comma column.
void EscribeEnPosicion(QString& rejilla, int ancho, QStringView texto, int columna, int fila);

// Row `fila`: `ancho` characters, blanks past the end of the text.
QString FilaRejilla(QStringView rejilla, int ancho, int fila);

// The leading-number value of the last written row: rows are read from row
// 0 down, and the first row made only of blanks ends the reading, so a blank
// row left between two work rows hides the rows below it. With nothing
// written the last row is row 0, the dividend. Nothing when row 0 itself is
// blank (a grid that holds no division) or when the value lies beyond the
// range of a double.
std::optional<double> ValorUltimaFila(QStringView rejilla, int ancho);

// Typing overwrites exactly one character: the one at `posicion`, which
// becomes `c`. False (and nothing changes) outside the text.
bool SobrescribeCelda(QString& rejilla, int posicion, QChar c);

} // namespace kv::division

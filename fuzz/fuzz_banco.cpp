// The word-problem bank file, with any bytes in it.
// Properties: it reads (within the limit of lines, else it is refused as a
// whole); its lines are the bytes between line ends, none empty; saving
// writes each line and CR LF; reading the saved file gives the same lines
// with the same bytes; saving again keeps the previous file as the backup,
// byte for byte.

#include "components/problemas/core/archivobanco.h"
#include "fuzz/folder.h"
#include "fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    kv::FileContent contenido;
    contenido.bytes = input;
    const kv::problemas::Banco banco = kv::problemas::InterpretaBanco(contenido, QStringLiteral("leido.dat"));
    if (banco.estado == kv::problemas::EstadoBanco::Ilegible) {
        kvfuzz::Check(input.count('\n') + input.count('\r') + 1 > kv::problemas::LineasMaximasBanco
                          && !banco.motivo.isEmpty(),
                      "only a bank of too many lines is refused, with a reason", banco.motivo);
        return 0;
    }
    kvfuzz::Check(banco.estado == kv::problemas::EstadoBanco::Leido, "any bytes read as a bank");

    QByteArray joined, expected;
    for (const kv::problemas::LineaBanco& l : banco.lineas) {
        const std::optional<QByteArray> bytes = l.Bytes();
        kvfuzz::Check(bytes && !bytes->isEmpty() && !bytes->contains('\r') && !bytes->contains('\n'),
                      "a line is its bytes between line ends, never empty");
        joined += *bytes;
        expected += *bytes + "\r\n";
    }
    QByteArray withoutEnds = input;
    withoutEnds.replace('\r', QByteArray()).replace('\n', QByteArray());
    kvfuzz::Check(joined == withoutEnds, "every byte but the line ends is in a line");

    QFile::remove(kvfuzz::PathOf(QStringLiteral("guardado.dat")));
    kv::problemas::ResultadoGuardado saved = kv::problemas::GuardaBanco(kvfuzz::Folder(), QStringLiteral("guardado.dat"),
                                                  QStringLiteral("guardado.bak"), banco.lineas);
    kvfuzz::Check(saved.ok, "a bank read saves", saved.motivo);
    kvfuzz::Check(kvfuzz::ReadFile(QStringLiteral("guardado.dat")) == expected, "the saved file is each line and CR LF");

    const kv::problemas::Banco again = kv::problemas::LeeBanco(kvfuzz::Folder(), QStringLiteral("guardado.dat"));
    kvfuzz::Check(again.estado == kv::problemas::EstadoBanco::Leido && again.Textos() == banco.Textos(),
                  "read, save, read gives the same lines");
    for (qsizetype i = 0; i < again.lineas.size(); ++i)
        kvfuzz::Check(again.lineas[i].Bytes() == banco.lineas[i].Bytes(), "and the same bytes");

    saved = kv::problemas::GuardaBanco(kvfuzz::Folder(), QStringLiteral("guardado.dat"), QStringLiteral("guardado.bak"),
                            again.lineas);
    kvfuzz::Check(saved.ok && kvfuzz::ReadFile(QStringLiteral("guardado.bak")) == expected
                      && kvfuzz::ReadFile(QStringLiteral("guardado.dat")) == expected,
                  "saving again keeps the previous file as the backup");
    return 0;
}

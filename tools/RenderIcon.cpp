// Renders one SVG icon into a picture for each size given, as Qt's SVG icon engine draws it at that size: the drawing's
// own size scaled to fit, on a transparent image. A picture is its pixels as they lie in memory, premultiplied ARGB of
// 32 bits in the machine's byte order, row after row, so that the program shows it without decoding it.
//   render_icon DRAWING.svg FOLDER SIZE...   writes FOLDER/SIZE.argb for each SIZE
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <iostream>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv); // the fonts of any text in a drawing
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4) {
        std::cerr << "usage: render_icon DRAWING.svg FOLDER SIZE...\n";
        return 2;
    }
    QSvgRenderer drawing(arguments[1]);
    if (!drawing.isValid()) {
        std::cerr << qPrintable(arguments[1]) << ": not an SVG drawing\n";
        return 1;
    }
    // The program picks a picture by its side alone.
    if (drawing.defaultSize().width() != drawing.defaultSize().height()) {
        std::cerr << qPrintable(arguments[1]) << ": not square\n";
        return 1;
    }
    const QDir folder(arguments[2]);
    if (!folder.mkpath(".")) {
        std::cerr << qPrintable(arguments[2]) << ": cannot be made\n";
        return 1;
    }
    for (const QString& argument : arguments.mid(3)) {
        bool isNumber = false;
        const int side = argument.toInt(&isNumber);
        QSize size = drawing.defaultSize();
        size.scale(side, side, Qt::KeepAspectRatio);
        if (!isNumber || size.isEmpty()) {
            std::cerr << qPrintable(argument) << ": not a size\n";
            return 2;
        }
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        drawing.render(&painter);
        painter.end();
        QSaveFile file(folder.filePath(argument + ".argb"));
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()) !=
                picture.sizeInBytes() ||
            !file.commit()) {
            std::cerr << qPrintable(file.fileName()) << ": cannot be written\n";
            return 1;
        }
    }
    return 0;
}

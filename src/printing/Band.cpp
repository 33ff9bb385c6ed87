#include "printing/Band.h"

namespace printing {

std::vector<QTextBlock> Band::Blocks() const
{
    std::vector<QTextBlock> blocks;
    for (QTextBlock block = First; block.isValid() && block.position() <= Last.position(); block = block.next())
        blocks.push_back(block);
    return blocks;
}

double Band::CutBetween(double top, double limit) const
{
    std::vector<QRectF> lines = On->LineRects(*this);
    std::ranges::sort(lines, std::greater(), &QRectF::top);

    double cut = limit;
    for (const QRectF& line : lines) {
        if (line.top() < cut && cut < line.bottom() - 1)
            cut = line.top();
    }
    return cut > top + 1 ? cut : limit;
}

} // namespace printing

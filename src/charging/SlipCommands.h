// The commands that finish a slip, for any window made of an entry panel and a charges panel.
#pragma once

#include "charging/ChargePoster.h"
#include "core/Validation.h"

#include <functional>

class QWidget;

namespace core {
class Session;
}

namespace charging {

class ChargesPanel;
class EntryPanel;

class SlipCommands
{
public:
    struct Window
    {
        EntryPanel& Entry;
        ChargesPanel& Charges;
        // The patient and the doctors as they stand now, without lines.
        std::function<ChargeSlip()> Heading;
        // Clears both panels before it does anything that can fail.
        std::function<void()> StartNewSlip;
    };

    SlipCommands(core::Session& session, Window window, const SlipProfile& profile = ChargeProfile)
        : m_session(session), m_window(std::move(window)), m_profile(profile)
    {}

    void Save();
    void PrintSave();

    // The older commands, kept on their keys. They log nothing of their own, and the slip has no copy label.
    void OlderSave();
    void OlderPrintSave();

private:
    struct Saved
    {
        QString Slip; // empty when no line was one to post
        QString IdNum;
    };

    ChargeSlip Slip() const;
    bool IsBillClosed(const ChargeSlip& slip) const;
    bool Passes(const std::optional<base::Notice>& refusal) const;
    std::optional<core::Validation> ValidateUser() const;
    // Nothing after a refusal, which leaves the grid as it is.
    std::optional<Saved> SaveCharges(const core::Validation& user, const SaveRecords& records);

    core::Session& m_session;
    Window m_window;
    const SlipProfile& m_profile;
};

} // namespace charging

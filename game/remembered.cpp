#include "game/remembered.h"

namespace game {

Remembered::Remembered(platform::Store* store) : store_(store) {
  if (store_ == nullptr) return;
  // What a damaged text still holds is kept, and written back whole at the
  // next save, so the damage is said once and then gone.
  std::string why;
  if (auto text = store_->Read(platform::Stored::Settings)) {
    settings_ = ParseSettings(*text, why);
    if (!why.empty()) {
      store_->ReportDamage(platform::Stored::Settings, why);
      settingsChanged_ = true;
    }
  } else {
    store_->NoteUnkept(platform::Stored::Settings, FormatSettings(settings_));
  }
  if (auto text = store_->Read(platform::Stored::SeenLines)) {
    seen_ = SeenLines::Parse(*text, why);
    if (!why.empty()) {
      store_->ReportDamage(platform::Stored::SeenLines, why);
      seenChanged_ = true;
    }
  }
  if (auto text = store_->Read(platform::Stored::Run)) {
    ParsedRun parsed = ParseRun(*text);
    if (parsed.usable)
      run_ = parsed.run;
    else
      store_->ReportDamage(platform::Stored::Run, parsed.why + ", nothing to continue");
  }
}

void Remembered::RecordRun(const RunRecord& run) {
  if (run_ == run) return;
  run_ = run;
  runChanged_ = true;
}

void Remembered::EndRun() {
  if (!run_) return;
  run_.reset();
  runChanged_ = true;
}

void Remembered::SetSettings(const Settings& settings) {
  if (settings == settings_) return;
  settings_ = settings;
  settingsChanged_ = true;
}

void Remembered::MarkSeen(LineKey key) {
  if (seen_.Add(key)) seenChanged_ = true;
}

void Remembered::Save() {
  if (store_ == nullptr) return;
  // A failed write is said once by the store; the change stays in memory and
  // is tried again at the next save.
  if (settingsChanged_ && store_->Write(platform::Stored::Settings, FormatSettings(settings_)))
    settingsChanged_ = false;
  if (seenChanged_ && store_->Write(platform::Stored::SeenLines, seen_.Format()))
    seenChanged_ = false;
  if (runChanged_ && store_->Write(platform::Stored::Run, FormatRun(run_))) runChanged_ = false;
}

}  // namespace game

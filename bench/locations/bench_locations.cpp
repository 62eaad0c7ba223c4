// The location windows on a city list of 1 000, 10 000 and 30 000 entries: loading it into the
// setup dialog's chooser, opening the dialog, one Add in the editor (insert in name order,
// rewrite the file, show the new entry in the chooser), through the button and as the bare list
// operation, and the setup dialog taking the list back when the editor closes after an Add.

#include "locations/city_list_editor.h"
#include "locations/city_list_file.h"
#include "locations/location_fixture.h"
#include "locations/location_setup_dialog.h"
#include "locations/name_order.h"
#include "measured.h"
#include "support/program_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace orvant::bench {

using test::button;
using test::cityChooser;
using test::ruleOption;

namespace {

// The sizes every benchmark here runs at: costs should grow no faster than the list.
void listSizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);
}

std::string cityName(int i) {
    char name[32];
    std::snprintf(name, sizeof name, "City %05d, Country", i);
    return name;
}

// Names "City 00000" upwards in name order, with a mix of rules.
CityList bigList(int count) {
    const std::int16_t rules[] = {0, 1, 2, 4, 1545, 4111};
    CityList list;
    list.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::int16_t rule = rules[i % 6];
        list.push_back(
            {cityName(i), (i % 27) - 12.0, (i % 27) - 11.0, double(rule), double(rule), rule});
    }
    return list;
}

// A name that sorts right after the middle entry.
std::string middleName(int count) {
    return cityName(count / 2).insert(10, "a");
}

// A program in a temporary directory whose city list file holds the big list.
struct BigListProgram {
    explicit BigListProgram(int count) : count(count), bytes(cityListFileBytes(bigList(count))) {
        fixture.writeDataFile(kCityListFileName, bytes);
        fixture.platform.setNow(2026, 7, 1, 12, 0, 0);
    }
    Program& program() { return *fixture.program; }
    int count;
    std::string bytes;
    test::ProgramFixture fixture;
};

int sizeOf(const benchmark::State& state) {
    return static_cast<int>(state.range(0));
}

// Fills an editor over `parent` with the name after the middle entry and a rule, ready for Add.
std::unique_ptr<CityListEditor> editorReadyToAdd(BigListProgram& run, QWidget* parent) {
    auto editor = std::make_unique<CityListEditor>(run.program(), parent);
    editor->load();
    cityChooser(*editor)->setEditText(QString::fromStdString(middleName(run.count)));
    ruleOption(*editor, 1)->setChecked(true);
    run.fixture.platform.expectMessage(QStringLiteral("New Location"), MessageAnswer::Ok);
    return editor;
}

bool addedInItsPlace(const CityList& list, const QComboBox& chooser, int count) {
    const auto at = static_cast<std::size_t>(count / 2 + 1);
    return list.size() == static_cast<std::size_t>(count + 1) && chooser.count() == count + 1 &&
           list[at].name == middleName(count) &&
           chooser.itemText(static_cast<int>(at)).toStdString() == middleName(count) &&
           chooser.itemText(count).toStdString() == list.back().name;
}

void BM_LoadIntoChooser(benchmark::State& state) {
    BigListProgram run(sizeOf(state));
    LocationSetupDialog dialog(run.program(), nullptr);
    CityList list;
    for (auto _ : state) {
        measured([&] { loadCityList(run.program(), list, *cityChooser(dialog)); });
        benchmark::DoNotOptimize(list.data());
    }
    if (cityChooser(dialog)->count() != run.count || !run.fixture.platform.messages().empty()) {
        state.SkipWithError("the list was not loaded whole");
    }
}
BENCHMARK(BM_LoadIntoChooser)->Apply(listSizes);

// The file read alone, without the chooser.
void BM_ReadCityList(benchmark::State& state) {
    BigListProgram run(sizeOf(state));
    std::size_t read = 0;
    for (auto _ : state) {
        measured([&] {
            const CityListRead result = readCityListBytes(run.bytes);
            read = result.list.size();
            benchmark::DoNotOptimize(result.list.data());
        });
    }
    if (read != static_cast<std::size_t>(run.count)) {
        state.SkipWithError("the list was not read whole");
    }
    state.counters["file bytes"] = static_cast<double>(run.bytes.size());
}
BENCHMARK(BM_ReadCityList)->Apply(listSizes);

// Opened, shown with the events it posts delivered, and cancelled.
void BM_OpenLocationSetup(benchmark::State& state) {
    BigListProgram run(sizeOf(state));
    int shown = 0;
    for (auto _ : state) {
        measured([&] {
            LocationSetupDialog* dialog =
                openLocationSetup(run.program(), nullptr, [](const auto&) {});
            QApplication::processEvents();
            shown = cityChooser(*dialog)->count();
            button(*dialog, "cancel")->click();
            delete dialog;
        });
    }
    if (shown != run.count) {
        state.SkipWithError("the dialog did not show the whole list");
    }
}
BENCHMARK(BM_OpenLocationSetup)->Apply(listSizes);

void BM_AddThroughTheEditor(benchmark::State& state) {
    BigListProgram run(sizeOf(state));
    std::unique_ptr<CityListEditor> editor;
    for (auto _ : state) {
        state.PauseTiming();
        editor.reset();
        run.fixture.writeDataFile(kCityListFileName, run.bytes);
        editor = editorReadyToAdd(run, nullptr);
        state.ResumeTiming();
        measured([&] { button(*editor, "dazu")->click(); });
    }
    if (!addedInItsPlace(editor->cityList(), *cityChooser(*editor), run.count)) {
        state.SkipWithError("the entry was not added in its place");
    }
}
BENCHMARK(BM_AddThroughTheEditor)->Apply(listSizes);

// The editor opened from the setup dialog adds an entry and is closed: the Add, the editor's
// close and the setup dialog taking the new list into its chooser.
void BM_AddAndBackToTheSetup(benchmark::State& state) {
    BigListProgram run(sizeOf(state));
    bool inPlace = false;
    for (auto _ : state) {
        state.PauseTiming();
        run.fixture.writeDataFile(kCityListFileName, run.bytes);
        LocationSetupDialog* dialog = openLocationSetup(run.program(), nullptr, [](const auto&) {});
        button(*dialog, "openlistedit")->click();
        auto* editor = dialog->findChild<CityListEditor*>();
        if (editor == nullptr) {
            state.SkipWithError("the editor did not open");
            delete dialog;
            break;
        }
        cityChooser(*editor)->setEditText(QString::fromStdString(middleName(run.count)));
        ruleOption(*editor, 1)->setChecked(true);
        run.fixture.platform.expectMessage(QStringLiteral("New Location"), MessageAnswer::Ok);
        QApplication::processEvents();
        state.ResumeTiming();
        measured([&] {
            button(*editor, "dazu")->click();
            button(*editor, "cancel")->click();
            QApplication::processEvents();
        });
        state.PauseTiming();
        inPlace = addedInItsPlace(dialog->cityList(), *cityChooser(*dialog), run.count);
        button(*dialog, "cancel")->click();
        delete dialog;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (!inPlace) {
        state.SkipWithError("the setup dialog does not show the added entry in its place");
    }
}
BENCHMARK(BM_AddAndBackToTheSetup)->Apply(listSizes);

void BM_InsertAndRewrite(benchmark::State& state) {
    BigListProgram run(sizeOf(state));
    const CityList original = bigList(run.count);
    CityList list;
    for (auto _ : state) {
        state.PauseTiming();
        list = original;
        state.ResumeTiming();
        bool saved = false;
        measured([&] {
            insertInNameOrder(list, {middleName(run.count), 1, 2, 1, 1, 1});
            saved = saveCityList(run.program(), list);
        });
        if (!saved) {
            state.SkipWithError("the file could not be written");
            return;
        }
    }
}
BENCHMARK(BM_InsertAndRewrite)->Apply(listSizes);

} // namespace

} // namespace orvant::bench

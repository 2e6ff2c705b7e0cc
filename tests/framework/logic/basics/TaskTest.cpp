#include "framework/configuration/theme/BasicsColorTheme.h"
#include "framework/configuration/theme/ColorProvider.h"
#include "framework/logic/basics/tasks/AbstractResourceTask.h"
#include "tests/framework/logic/basics/Parcel.h"

using namespace rig;

namespace {

struct Chore : AbstractResourceTask {
    using AbstractResourceTask::setState;

    explicit Chore(TaskState::Ref state = TaskState::UNINITIALIZED)
    {
        setState(state);
        addEventListener(ResourceEvent::PROPERTY_CHANGE, [this](ResourceEvent& event) {
            if (event.concerns(PROPERTY_STATE))
                entered << TaskState::Ref::from(event.value())->name();
        });
    }

    QStringList entered;
};

void setUpTheme()
{
    ColorProvider::setup(std::make_shared<BasicsColorTheme>());
}

/// The states that are entered, or "!" and the target that was refused.
QString outcome(TaskState::Ref from, const std::function<void(Chore&)>& step)
{
    Chore chore(from);
    try {
        step(chore);
    } catch (const IllegalTaskTransition& error) {
        EXPECT_EQ(error.currentState(), from);
        chore.entered << "!" + error.targetState()->name();
    }
    return chore.entered.join(' ');
}

} // namespace

TEST(Task, EachStateAllowsItsSteps)
{
    setUpTheme();
    const struct {
        TaskState::Ref from;
        const char *start, *stop, *reset, *skip;
    } table[] = {
        {TaskState::UNINITIALIZED, "!STARTED", "!CANCELED", "INITIALIZED", ""},
        {TaskState::INITIALIZED, "STARTED", "!CANCELED", "", "SKIP"},
        {TaskState::STARTED, "", "CANCELING", "CANCELING INITIALIZED", ""},
        {TaskState::COMPLETED, "!STARTED", "!CANCELED", "INITIALIZED", ""},
        {TaskState::FAILED, "!STARTED", "!CANCELED", "INITIALIZED", ""},
        {TaskState::CANCELING, "!STARTED", "", "INITIALIZED", ""},
        {TaskState::CANCELED, "!STARTED", "", "INITIALIZED", "SKIP"},
        {TaskState::SKIP, "!STARTED", "!CANCELED", "INITIALIZED", ""},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.from->name().toStdString());
        EXPECT_EQ(outcome(row.from, &Chore::start), row.start);
        EXPECT_EQ(outcome(row.from, &Chore::stop), row.stop);
        EXPECT_EQ(outcome(row.from, &Chore::reset), row.reset);
        EXPECT_EQ(outcome(row.from, &Chore::skip), row.skip);
        EXPECT_EQ(outcome(row.from, [](Chore& chore) { chore.setProperty("RESOURCES", nullptr); }),
                  row.from == TaskState::UNINITIALIZED ? "INITIALIZED" : "!UNINITIALIZED");
    }
}

TEST(Task, TheSwitchesHoldItBackOrMoveItOn)
{
    setUpTheme();
    Chore chore(TaskState::STARTED);
    chore.setAutoResetIfCompleted(true);
    chore.setState(TaskState::COMPLETED);
    chore.start();
    chore.stop();
    chore.setShouldProcess(false);
    chore.start();
    EXPECT_THAT(chore.entered, ElementsAre("COMPLETED", "INITIALIZED", "STARTED", "CANCELING", "CANCELED"));
    for (const Value& value : {Value(TaskState::SKIP), Value("SKIP"), Value(3), Value()}) {
        try {
            chore.setProperty("STATE", value);
            ADD_FAILURE() << "taken: " << toText(value).toStdString();
        } catch (const PropertyError& error) {
            EXPECT_EQ(error.type(), PropertyError::READ_ONLY);
            EXPECT_EQ(error.propertyId(), "STATE");
            EXPECT_EQ(error.mismatchObject(), value);
            EXPECT_EQ(error.message(), "only internally set");
        }
    }
    EXPECT_EQ(chore.state(), TaskState::CANCELED);
}

TEST(Task, TasksSortByPriorityThenAgeAndAreStoredInTheirState)
{
    setUpTheme();
    const auto high = std::make_shared<Chore>(), older = std::make_shared<Chore>(),
               newer = std::make_shared<Chore>();
    UniqueResourceList queue(typeOf<AbstractResourceTask>(), high->comparator());
    queue.setItems({newer, high, older}, true);
    high->setPriority(TaskPriority::HIGH);
    EXPECT_THAT(queue.toVector(), ElementsAre(older, newer, high));

    high->setResources(std::make_shared<UniqueResourceList>());
    high->start();
    const auto copy = restored<AbstractResourceTask>(stored(*high));
    EXPECT_EQ(copy->state(), TaskState::STARTED);
    EXPECT_EQ(copy->priority(), TaskPriority::HIGH);
}

TEST(Task, StatesTakeTheirTextsAndOnceThereIsAThemeTheirColours)
{
    EXPECT_THROW(TaskState::FAILED.get(), Error);
    setUpTheme();
    using Theme = BasicsColorTheme;
    const struct {
        TaskState::Ref state;
        const char* textKey;
        const char* colorKey;
    } table[] = {
        {TaskState::UNINITIALIZED, "Skip", Theme::TASK_STATE_UNINITIALIZED_COLOR},
        {TaskState::INITIALIZED, "Queued", Theme::TASK_STATE_INITIALIZED_COLOR},
        {TaskState::STARTED, "Started", Theme::TASK_STATE_STARTED_COLOR},
        {TaskState::COMPLETED, "Completed", Theme::TASK_STATE_COMPLETED_COLOR},
        {TaskState::FAILED, "Failed", Theme::TASK_STATE_FAILED_COLOR},
        {TaskState::CANCELING, "Canceling", Theme::TASK_STATE_CANCELING_COLOR},
        {TaskState::CANCELED, "Canceled", Theme::TASK_STATE_CANCELED_COLOR},
        {TaskState::SKIP, "Skip", Theme::TASK_STATE_SKIP_COLOR},
    };
    for (int ordinal = 0; const auto& row : table) {
        SCOPED_TRACE(row.state->name().toStdString());
        EXPECT_EQ(row.state->ordinal(), ordinal++);
        EXPECT_EQ(row.state->getText(false), QString(row.textKey));
        EXPECT_EQ(row.state->color(), ColorProvider::getColor(row.colorKey));
    }
    EXPECT_EQ(Enum::values(typeOf<TaskState>().name())->size(), std::size(table));
}

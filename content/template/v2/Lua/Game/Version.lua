-- What this version of the game says.
return {
    number = 2,
    greeting = "hello from version 2",
}

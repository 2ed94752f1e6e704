// Takes no input and returns zero on each call.
int storageProblems() {
    return 0;
}
